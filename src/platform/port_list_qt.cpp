#include "platform/port_list_qt.h"

#include "platform/posix/port_names.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cstdint>

namespace krv {

std::vector<std::string> SystemSerialDevices() {
    std::vector<std::string> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices.push_back(info.systemLocation().toStdString());
    // The system's enumeration order changes with plugging; the COM order does not.
    auto order = [](const std::string& device) {
        const int number = ComNumberOfDevice(device);
        return number == 0 ? INT32_MAX : number;
    };
    std::stable_sort(
        devices.begin(), devices.end(),
        [&](const std::string& a, const std::string& b) { return order(a) < order(b); });
    return devices;
}

} // namespace krv
