#include "system_ports.h"

#include "link/port_names.h"
#include "platform/port_list_qt.h"

namespace krv {

std::vector<int> SystemPorts::ListedPorts() const {
    std::vector<std::string> entries;
    ListPorts(entries, SystemSerialDevices());
    std::vector<int> numbers;
    for (const std::string& entry : entries)
        numbers.push_back(PortNumberOfEntry(entry));
    return numbers;
}

} // namespace krv
