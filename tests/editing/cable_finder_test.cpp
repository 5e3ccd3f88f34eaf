// The cable finder: which port appeared between the list with the cable unplugged and the list
// with it plugged in, and how a USB adapter's description reads.

#include "editing/cable_finder.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

const SerialDeviceInfo kOnBoard{"/dev/ttyS0", ""};
const SerialDeviceInfo kCh340{"/dev/ttyUSB0", "USB2.0-Serial (QinHeng Electronics, 1a86:7523)"};
const SerialDeviceInfo kCp210x{"/dev/ttyUSB1", "CP2102 USB to UART Bridge Controller"};
const SerialDeviceInfo kAcm{"/dev/ttyACM0", ""};

struct FinderCase {
    const char* name;
    std::vector<SerialDeviceInfo> before;
    std::vector<SerialDeviceInfo> after;
    CableSearch search;
    std::vector<SerialDeviceInfo> appeared;
};

TEST(CableFinder, NamesThePortsThatAppeared) {
    const FinderCase cases[] = {
        {"one new port among the old ones",
         {kOnBoard, kAcm},
         {kCh340, kOnBoard, kAcm},
         CableSearch::Found,
         {kCh340}},
        {"first port of all", {}, {kCh340}, CableSearch::Found, {kCh340}},
        {"nothing new", {kOnBoard, kCh340}, {kCh340, kOnBoard}, CableSearch::NoneAppeared, {}},
        {"no ports at all", {}, {}, CableSearch::NoneAppeared, {}},
        {"two new ones, in the second list's order",
         {kOnBoard},
         {kOnBoard, kCp210x, kCh340},
         CableSearch::SeveralAppeared,
         {kCp210x, kCh340}},
        {"one removed, none added", {kOnBoard, kCh340}, {kOnBoard}, CableSearch::NoneAppeared, {}},
        {"one removed and another added",
         {kOnBoard, kCh340},
         {kOnBoard, kCp210x},
         CableSearch::Found,
         {kCp210x}},
        // A port that was there before is not the cable, even if it now describes itself.
        {"old port with a new description",
         {{"/dev/ttyUSB0", ""}},
         {kCh340},
         CableSearch::NoneAppeared,
         {}},
        {"a new port listed twice",
         {kOnBoard},
         {kOnBoard, kCh340, kCh340},
         CableSearch::Found,
         {kCh340}},
    };
    for (const FinderCase& c : cases) {
        const CableFinding finding = FindNewPort(c.before, c.after);
        EXPECT_EQ(finding.search, c.search) << c.name;
        EXPECT_EQ(finding.appeared, c.appeared) << c.name;
    }
}

TEST(CableFinder, DescribesAUsbAdapterWithWhatItGives) {
    struct Case {
        std::string product;
        std::string manufacturer;
        std::optional<std::uint16_t> vendor, productId;
        std::string expected;
    };
    const Case cases[] = {
        {"USB2.0-Serial", "QinHeng Electronics", 0x1a86, 0x7523,
         "USB2.0-Serial (QinHeng Electronics, 1a86:7523)"},
        {"FT232R USB UART", "FTDI", 0x0403, 0x6001, "FT232R USB UART (FTDI, 0403:6001)"},
        // A maker the product text already names is not repeated.
        {"Silicon Labs CP2102", "Silicon Labs", 0x10c4, 0xea60, "Silicon Labs CP2102 (10c4:ea60)"},
        {"", "Prolific Technology Inc.", 0x067b, 0x2303, "Prolific Technology Inc., 067b:2303"},
        {"CP2102 USB to UART Bridge Controller", "", std::nullopt, std::nullopt,
         "CP2102 USB to UART Bridge Controller"},
        {"", "", 0x10c4, std::nullopt, ""}, // half an identifier says nothing
        {"", "", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsbPortDescription(c.product, c.manufacturer, c.vendor, c.productId), c.expected)
            << c.expected;
}

} // namespace
} // namespace krv
