#pragma once

#include "app/startup.h"

namespace krv {

// The serial ports the system lists, by their COM numbers, in the system's order.
class SystemPorts : public PortList {
public:
    std::vector<int> ListedPorts() const override;
};

} // namespace krv
