/*
 * Checks TakeOverRadioData: a communication image built by SetCommData from one fixture's records
 * is handed to a second fixture, which must take the radio's band, text and channels and become
 * untitled, unmodified data, leaving the image bytes as received.
 */
#include "data_fixture.h"

#include "codeplug/bulk_codec.h"
#include "files/radio_data.h"
#include "files/saved_copy.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

TEST(RadioDataTest, ARadioReadBecomesUntitledUnmodifiedDataOfTheRadiosBand) {
    DataFixture radio;
    ChannelRecord channel = NewChannelRecord(1);
    channel.Valid = 1;
    channel.RxFrequency.Assign("015000000");
    channel.Name.Assign("RADIO");
    radio.codeplug.channels.entries[1] = channel;
    radio.codeplug.channels.ChannelCount = 2;
    InitCommData(radio.codeplug.image);
    radio.codeplug.image.Put(553, 0x5A); // a byte reading would correct
    // SetCommData writes the records into the image InitCommData prepared.
    ASSERT_TRUE(SetCommData(radio.codeplug).Succeeded());

    DataFixture program;
    program.document.filePath = "/a/old.dat";
    program.document.untitled = false;
    program.codeplug.image = radio.codeplug.image;
    const std::string text = "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)";
    TakeOverRadioData(program.Context(), 2, text);

    EXPECT_EQ(program.app.BandCode, 2);
    EXPECT_EQ(program.app.bandText, text);
    // The limits come from the band text passed in: its Tx upper bound of 145.99750 MHz.
    EXPECT_DOUBLE_EQ(program.app.limits.txHigh, 145.9975);
    // The channel is found by its number, 1, not by its slot.
    const int index = ChannelIndexOf(program.codeplug.channels, 1);
    ASSERT_GE(index, 0);
    EXPECT_EQ(program.codeplug.channels.entries[index].Name.Stripped(), "RADIO");
    // The earlier path /a/old.dat gives way to new.dat.
    EXPECT_EQ(program.document.filePath, "new.dat");
    EXPECT_TRUE(program.document.untitled);
    EXPECT_FALSE(IsDataModified(program.Context()));
    EXPECT_EQ(program.codeplug.image.bytes, radio.codeplug.image.bytes); // as the radio sent it
}

} // namespace
} // namespace krv::test
