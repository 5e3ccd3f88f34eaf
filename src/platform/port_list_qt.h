#pragma once

#include "editing/cable_finder.h"

#include <string>
#include <vector>

namespace krv {

// The serial ports the system has now, in COM number order (devices without a COM number
// last), each with what a USB adapter says it is: for the port dialog.
std::vector<SerialDeviceInfo> DescribedSystemSerialDevices();

// Their device paths alone, for ListPorts, PortExists and FirstPort.
std::vector<std::string> SystemSerialDevices();

} // namespace krv
