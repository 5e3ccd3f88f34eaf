#pragma once

#include <string>
#include <vector>

namespace krv {

// The device paths of the serial ports the system has now, in COM number order (devices
// without a COM number last), for ListPorts, PortExists and FirstPort.
std::vector<std::string> SystemSerialDevices();

} // namespace krv
