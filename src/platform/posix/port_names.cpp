/*
 * Maps device names to COM numbers and back through the family table: each family owns 32
 * consecutive numbers from its firstCom, and the device's index is added to that start. The
 * port-list helpers build on ComNumbers, which keeps the devices that have a number, in their
 * given order and without repeats.
 */
#include "platform/posix/port_names.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace krv {
namespace {

struct DeviceFamily {
    std::string_view name;
    int firstCom;
};

constexpr std::string_view kDeviceFolder = "/dev/";
constexpr int kDevicesPerFamily = 32;
constexpr std::array<DeviceFamily, 6> kFamilies{{
    {"ttyS", 1},
    {"ttyUSB", 33},
    {"ttyACM", 65},
    {"rfcomm", 97},
    {"ttyAMA", 129},
    {"ttymxc", 161},
}};

// A decimal number written without sign or leading zeros; -1 otherwise.
int PlainNumber(std::string_view digits) {
    // A leading zero is refused, so "ttyUSB01" cannot take the number of "ttyUSB1".
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0'))
        return -1;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a minus sign, so negatives are refused here; stopping short of the end
    // refuses "1a", and an overflow reports an error.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0)
        return -1;
    return value;
}

std::vector<int> ComNumbers(const std::vector<std::string>& devices) {
    std::vector<int> numbers;
    for (const std::string& device : devices) {
        const int number = ComNumberOfDevice(device);
        // "/dev/ttyUSB0" and "ttyUSB0" both give 33 and are kept once.
        if (number != 0 && std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    return numbers;
}

} // namespace

int ComNumberOfDevice(std::string_view device) {
    // Only a leading "/dev/" is removed; a path in a subfolder such as /dev/serial/ matches no
    // family and gets 0.
    if (device.starts_with(kDeviceFolder))
        device.remove_prefix(kDeviceFolder.size());
    for (const DeviceFamily& family : kFamilies) {
        if (!device.starts_with(family.name))
            continue;
        // "ttyUSB2" gives index 2 and so COM35; a family name followed by other letters gives -1,
        // and the next family is tried.
        const int index = PlainNumber(device.substr(family.name.size()));
        if (index >= 0 && index < kDevicesPerFamily)
            return family.firstCom + index;
    }
    return 0;
}

std::string DeviceOfComNumber(int number) {
    for (const DeviceFamily& family : kFamilies) {
        // 40 lies in 33..64 and gives "/dev/ttyUSB7".
        if (number >= family.firstCom && number < family.firstCom + kDevicesPerFamily)
            return std::string(kDeviceFolder) + std::string(family.name) +
                   std::to_string(number - family.firstCom);
    }
    return {};
}

std::string PortEntryText(int number, std::string_view devicePath) {
    return "COM" + std::to_string(number) + " (" + std::string(devicePath) + ")";
}

int PortNumberOfEntry(std::string_view entry) {
    if (!entry.starts_with("COM"))
        return 0;
    entry.remove_prefix(3);
    // The number ends at the first space: "COM33 (/dev/ttyUSB0)" gives "33"; with no space the
    // whole rest is read.
    const int number = PlainNumber(entry.substr(0, entry.find(' ')));
    return number > 0 ? number : 0;
}

int ListPorts(std::vector<std::string>& list, const std::vector<std::string>& devices) {
    list.clear();
    const std::vector<int> numbers = ComNumbers(devices);
    for (int number : numbers)
        list.push_back(PortEntryText(number, DeviceOfComNumber(number)));
    return numbers.empty() ? 0 : numbers.front();
}

bool PortExists(int number, const std::vector<std::string>& devices) {
    const std::vector<int> numbers = ComNumbers(devices);
    return number != 0 && std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

int FirstPort(const std::vector<std::string>& devices) {
    const std::vector<int> numbers = ComNumbers(devices);
    return numbers.empty() ? 0 : numbers.front();
}

int EntryIndexForPort(const std::vector<std::string>& list, int number) {
    if (list.empty())
        return -1;
    const auto found = std::find_if(list.begin(), list.end(), [number](const std::string& entry) {
        return PortNumberOfEntry(entry) == number;
    });
    // A number that no entry has selects the first entry.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

} // namespace krv
