/*
 * Turns the system's serial device entries into port numbers, one per entry, in the order
 * ListPorts gives them.
 */
#include "system_ports.h"

#include "platform/port_list_qt.h"
#include "platform/posix/port_names.h"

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
