/*
 * Names USB serial adapters and finds the programming cable by comparing two port listings.
 * UsbPortDescription gives one readable line per adapter. FindNewPort takes the listing made while
 * the cable was unplugged and the one made after. It keeps the ports whose paths are new, and
 * classes the result by how many there are.
 */
#include "editing/cable_finder.h"

#include <algorithm>
#include <cstdio>

namespace krv {

std::string UsbPortDescription(const std::string& product, const std::string& manufacturer,
                               std::optional<std::uint16_t> vendorId,
                               std::optional<std::uint16_t> productId) {
    std::vector<std::string> details;
    // The maker is left out when the product text already contains it, so it is not repeated. The
    // IDs are printed as four lower-case hex digits each.
    if (!manufacturer.empty() && product.find(manufacturer) == std::string::npos)
        details.push_back(manufacturer);
    if (vendorId && productId) {
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04x:%04x", *vendorId, *productId);
        details.emplace_back(ids);
    }
    std::string text = product;
    if (details.empty())
        return text;
    std::string joined = details.front();
    for (std::size_t i = 1; i < details.size(); ++i)
        joined += ", " + details[i];
    return text.empty() ? joined : text + " (" + joined + ")";
}

CableFinding FindNewPort(const std::vector<SerialDeviceInfo>& before,
                         const std::vector<SerialDeviceInfo>& after) {
    CableFinding finding;
    // A device counts by its path: a port that was there before is not the cable, whatever it
    // now says about itself.
    for (const SerialDeviceInfo& port : after) {
        const auto samePath = [&](const SerialDeviceInfo& other) {
            return other.device == port.device;
        };
        // A path that shows up twice in the second listing is kept only once. Otherwise one
        // plugged-in cable would read as SeveralAppeared.
        if (std::ranges::none_of(before, samePath) &&
            std::ranges::none_of(finding.appeared, samePath))
            finding.appeared.push_back(port);
    }
    finding.search = finding.appeared.empty()       ? CableSearch::NoneAppeared
                     : finding.appeared.size() == 1 ? CableSearch::Found
                                                    : CableSearch::SeveralAppeared;
    return finding;
}

} // namespace krv
