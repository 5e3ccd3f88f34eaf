#include "system_ports.h"

#include "link/port_names.h"

#include <QSerialPortInfo>

namespace krv {

std::vector<int> SystemPorts::ListedPorts() const {
    std::vector<std::string> devices;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        devices.push_back(port.systemLocation().toStdString());
    std::vector<std::string> entries;
    ListPorts(entries, devices);
    std::vector<int> numbers;
    for (const std::string& entry : entries)
        numbers.push_back(PortNumberOfEntry(entry));
    return numbers;
}

} // namespace krv
