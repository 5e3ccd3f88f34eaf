/*
 * Lists the serial ports Qt finds, each with the description, manufacturer and USB vendor and
 * product ids it reports. The list is then ordered by the COM number that the fixed device rules
 * give each path.
 */
#include "platform/port_list_qt.h"

#include "platform/posix/port_names.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <cstdint>

namespace krv {

std::vector<SerialDeviceInfo> DescribedSystemSerialDevices() {
    std::vector<SerialDeviceInfo> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // Qt reports whether an id exists by a separate flag; a missing id becomes nullopt rather
        // than 0.
        const auto id = [](bool has, quint16 value) {
            return has ? std::optional<std::uint16_t>(value) : std::nullopt;
        };
        devices.push_back(
            {info.systemLocation().toStdString(),
             UsbPortDescription(info.description().toStdString(), info.manufacturer().toStdString(),
                                id(info.hasVendorIdentifier(), info.vendorIdentifier()),
                                id(info.hasProductIdentifier(), info.productIdentifier()))});
    }
    // The system's enumeration order changes with plugging; the COM order does not.
    auto order = [](const SerialDeviceInfo& device) {
        const int number = ComNumberOfDevice(device.device);
        // Devices without a COM number (0) sort after every numbered one; the stable sort keeps
        // Qt's order among them.
        return number == 0 ? INT32_MAX : number;
    };
    std::ranges::stable_sort(devices, {}, order);
    return devices;
}

std::vector<std::string> SystemSerialDevices() {
    std::vector<std::string> paths;
    for (const SerialDeviceInfo& device : DescribedSystemSerialDevices())
        paths.push_back(device.device);
    return paths;
}

} // namespace krv
