#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace krv {

// A serial device as the system lists it: its path and, for a USB adapter, what the adapter
// says it is ("USB2.0-Serial (QinHeng Electronics, 1a86:7523)"); empty for an on-board port.
struct SerialDeviceInfo {
    std::string device;
    std::string description;

    bool operator==(const SerialDeviceInfo&) const = default;
};

// What a USB adapter tells about itself, in one line: the product text, then the maker and the
// vendor:product identifiers in brackets; the parts it does not give are left out.
std::string UsbPortDescription(const std::string& product, const std::string& manufacturer,
                               std::optional<std::uint16_t> vendorId,
                               std::optional<std::uint16_t> productId);

// The cable finder: the user unplugs the programming cable, the ports are listed, the user plugs
// it in, the ports are listed again. The cable is the port that appeared in between.
enum class CableSearch {
    Found,           // exactly one port appeared: the cable
    NoneAppeared,    // nothing new: the cable was not unplugged, or has not shown up yet
    SeveralAppeared, // more than one: the user has to choose
};

struct CableFinding {
    CableSearch search = CableSearch::NoneAppeared;
    std::vector<SerialDeviceInfo> appeared; // in the order of the second list
};

CableFinding FindNewPort(const std::vector<SerialDeviceInfo>& before,
                         const std::vector<SerialDeviceInfo>& after);

} // namespace krv
