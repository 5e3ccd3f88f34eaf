// The one rule for a channel's transmit frequency: from the receive frequency, the offset and
// its direction, and back; and how the grid, the production sheet and the command line show it.

#include "editing/transmit_frequency.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

TEST(TransmitFrequencyTest, DirectionMovesTheReceiveFrequency) {
    const Frequency rx(46256250);
    const Frequency offset(500000);
    EXPECT_EQ(TransmitFrequency(rx, 0, offset), rx);
    EXPECT_EQ(TransmitFrequency(rx, 1, offset), Frequency(45756250));
    EXPECT_EQ(TransmitFrequency(rx, 2, offset), Frequency(46756250));
    for (const int unknown : {-1, 3, 99})
        EXPECT_FALSE(TransmitFrequency(rx, unknown, offset)) << unknown;
}

TEST(TransmitFrequencyTest, OffsetBetweenIsTheInverse) {
    const struct {
        long long rx, tx;
        int direction;
        long long distance;
    } cases[] = {
        {46255000, 46255000, 0, 0},
        {46255000, 46755000, 2, 500000},
        {46755000, 46255000, 1, 500000},
        {46260000, 46259000, 1, 1000},
    };
    for (const auto& c : cases) {
        const ChannelOffset offset = OffsetBetween(Frequency(c.rx), Frequency(c.tx));
        EXPECT_EQ(offset.direction, c.direction) << c.tx;
        EXPECT_EQ(offset.distance.Units(), c.distance) << c.tx;
        EXPECT_EQ(TransmitFrequency(Frequency(c.rx), offset.direction, offset.distance),
                  Frequency(c.tx));
    }
}

TEST(TransmitFrequencyTest, ShownBesideTheReceiveFrequency) {
    const struct {
        const char* what;
        const char* rx; // as the receive column shows it
        int direction;
        const char* offset; // the record's digits
        int integerDigits;
        const char* shown;
    } cases[] = {
        {"plus", "462.56250", 2, "000500000", 0, "467.56250"},
        {"minus", "462.56250", 1, "000500000", 0, "457.56250"},
        {"simplex repeats the receive text", "046.25000", 0, "000500000", 0, "046.25000"},
        {"no offset repeats the receive text", "046.25000", 1, "FFFFFFFFF", 1, "046.25000"},
        {"blank offset repeats the receive text", "462.56250", 2, "         ", 0, "462.56250"},
        {"no receive frequency", "", 2, "000500000", 0, ""},
        {"duplex below 100 MHz", "046.25000", 2, "000050000", 1, "46.75000"},
        {"no leading zero", "000.50000", 2, "000000001", 0, ".50001"},
        {"one leading zero", "000.50000", 2, "000000001", 1, "0.50001"},
        {"a direction no channel holds", "462.56250", 3, "000500000", 0, ""},
    };
    for (const auto& c : cases) {
        ChannelRecord channel = UsedChannel(1);
        channel.OffsetDirection = static_cast<std::int16_t>(c.direction);
        channel.OffsetFrequency.Assign(c.offset);
        const Warned<std::string> shown = ShownTransmitFrequency(channel, c.rx, c.integerDigits);
        EXPECT_EQ(shown.value, c.shown) << c.what;
        EXPECT_EQ(shown.warning, FrequencyWarning::None) << c.what;
    }
}

// An offset that is no number must not move the transmit frequency by some other value (the
// band's lower limit, which is what a receive frequency that is no number reads as).
TEST(TransmitFrequencyTest, AnOffsetThatIsNoNumberCountsAsNoneAndWarns) {
    ChannelRecord channel = UsedChannel(1);
    channel.OffsetDirection = 2;
    channel.OffsetFrequency.Assign("0005X0000");
    const Warned<std::string> shown = ShownTransmitFrequency(channel, "462.56250", 0);
    EXPECT_EQ(shown.value, "462.56250");
    EXPECT_EQ(shown.warning, FrequencyWarning::NotNumeric);
}

} // namespace
} // namespace krv::test
