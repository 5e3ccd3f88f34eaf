/*
 * Checks the mapping between POSIX serial device paths and COM numbers, and the port list and
 * dialog selection built on it. Each device family owns a block of 32 numbers: ttyS from 1, ttyUSB
 * from 33, ttyACM from 65, rfcomm from 97, ttyAMA from 129 and ttymxc from 161, ending at 192. The
 * entry text "COMn (device)" is what the list shows and what PortNumberOfEntry parses back.
 */
#include "platform/posix/port_names.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

struct DeviceCase {
    const char* device;
    int com;
};

// These all give 0: an index above 31, a leading zero, a missing, signed or suffixed index, an
// unknown family, and a path outside /dev. A bare name such as ttyS3 is accepted. The reverse
// mapping is checked only for /dev/ paths.
TEST(PortNames, EveryDeviceFamilyMapsToItsOwnComRange) {
    const DeviceCase cases[] = {
        {"/dev/ttyS0", 1},     {"/dev/ttyS31", 32},   {"ttyS3", 4},         {"/dev/ttyUSB0", 33},
        {"/dev/ttyUSB31", 64}, {"/dev/ttyACM0", 65},  {"/dev/ttyACM2", 67}, {"/dev/rfcomm0", 97},
        {"/dev/ttyAMA0", 129}, {"/dev/ttymxc1", 162}, {"/dev/ttyS32", 0},   {"/dev/ttyUSB32", 0},
        {"/dev/ttyS01", 0},    {"/dev/ttyUSB", 0},    {"/dev/ttyUSB-1", 0}, {"/dev/ttySAC0", 0},
        {"/dev/pts/3", 0},     {"/dev/ttyUSB0x", 0},  {"/tmp/ttyUSB0", 0},  {"", 0},
    };
    for (const DeviceCase& c : cases) {
        EXPECT_EQ(ComNumberOfDevice(c.device), c.com) << c.device;
        if (c.com != 0 && std::string_view(c.device).starts_with("/dev/")) {
            EXPECT_EQ(DeviceOfComNumber(c.com), c.device) << c.com;
        }
    }
}

TEST(PortNames, ComNumbersOutsideTheRulesHaveNoDevice) {
    // 193 lies one past the last family's block.
    for (int number : {0, -1, 193, 255, 1000})
        EXPECT_EQ(DeviceOfComNumber(number), "") << number;
    // Every number of every range goes to a device and back.
    for (int number = 1; number <= 192; ++number)
        EXPECT_EQ(ComNumberOfDevice(DeviceOfComNumber(number)), number) << number;
}

TEST(PortNames, EntryTextCarriesNumberAndDevice) {
    EXPECT_EQ(PortEntryText(33, "/dev/ttyUSB0"), "COM33 (/dev/ttyUSB0)");
    // "COM" without digits, COM0, a non-numeric number and other prefixes all parse as 0.
    const struct {
        const char* entry;
        int number;
    } entries[] = {{"COM33 (/dev/ttyUSB0)", 33},
                   {"COM4", 4},
                   {"COM", 0},
                   {"COM0", 0},
                   {"COMx (a)", 0},
                   {"LPT1", 0},
                   {"", 0}};
    for (const auto& e : entries)
        EXPECT_EQ(PortNumberOfEntry(e.entry), e.number) << e.entry;
}

// The stale entry is replaced. /dev/pts/4 has no number, and the bare ttyUSB1 repeats COM34, so
// both are dropped. ListPorts and FirstPort return the first listed number, 34, not the lowest, 1.
TEST(PortNames, ListKeepsTheGivenOrderAndSkipsUnnumberedAndRepeatedDevices) {
    std::vector<std::string> list{"stale entry"};
    const std::vector<std::string> devices{"/dev/ttyUSB1", "/dev/pts/4", "/dev/ttyS0", "ttyUSB1",
                                           "/dev/ttyACM0"};
    EXPECT_EQ(ListPorts(list, devices), 34);
    EXPECT_EQ(list, (std::vector<std::string>{"COM34 (/dev/ttyUSB1)", "COM1 (/dev/ttyS0)",
                                              "COM65 (/dev/ttyACM0)"}));
    EXPECT_EQ(FirstPort(devices), 34);
    EXPECT_TRUE(PortExists(1, devices));
    EXPECT_TRUE(PortExists(65, devices));
    EXPECT_FALSE(PortExists(33, devices));
    EXPECT_FALSE(PortExists(0, devices));
}

// With no numbered device the list ends up empty and the first port is 0. Looking up any port in
// an empty list gives -1.
TEST(PortNames, NoSerialDeviceGivesAnEmptyListAndPortZero) {
    std::vector<std::string> list{"COM1 (/dev/ttyS0)"};
    const std::vector<std::string> devices{"/dev/pts/1"};
    EXPECT_EQ(ListPorts(list, devices), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(FirstPort(devices), 0);
    EXPECT_FALSE(PortExists(0, devices));
    EXPECT_EQ(EntryIndexForPort(list, 1), -1);
}

TEST(PortNames, DialogSelectsTheWantedPortOrFallsBackToTheFirst) {
    // COM4 and COM1 in that order, stored port 9: the first port, COM4, is chosen.
    std::vector<std::string> list;
    const std::vector<std::string> devices{"/dev/ttyS3", "/dev/ttyS0"};
    EXPECT_EQ(ListPorts(list, devices), 4);
    EXPECT_FALSE(PortExists(9, devices));
    // A stored port that is not listed falls back to index 0, the first entry, whatever its
    // number.
    EXPECT_EQ(EntryIndexForPort(list, 9), 0);
    EXPECT_EQ(EntryIndexForPort(list, 1), 1);
    EXPECT_EQ(EntryIndexForPort(list, 4), 0);
}

} // namespace
} // namespace krv
