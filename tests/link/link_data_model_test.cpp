/*
 * Tests LinkDataModel, which sits between the link and the program's data: it builds the image to
 * send, decodes an image that was read, and passes the factory tuning bytes to the document. Each
 * test sets up a DataFixture, whose Context() gives the model its app settings, document, codeplug
 * and messages, calls the model, then checks those parts directly. RadioMemory makes a memory
 * image by encoding a fresh fixture for one band, so reads can be checked against what the program
 * itself writes.
 */
#include "link/link_data_model.h"

#include "files/band_profiles.h"
#include "files/data_fixture.h"
#include "files/saved_copy.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

using test::DataFixture;

// A radio's memory as the program would have written it, with the serial number the radio's
// dealer block holds at 0x0020.
CodeplugImage RadioMemory(std::int16_t bandCode) {
    // InitCommData prepares the image before SetCommData encodes the default records into it for
    // the chosen band.
    DataFixture radio;
    SetBand(radio.app, bandCode);
    LinkDataModel model(radio.Context());
    model.InitCommData();
    EXPECT_TRUE(model.SetCommData());
    const std::string serial = "SN0042";
    // Only the first six of the twelve bytes are overwritten; the rest keep what the encoder put
    // there.
    std::copy(serial.begin(), serial.end(), radio.codeplug.image.Range(0x0020, 12).begin());
    return radio.codeplug.image;
}

TEST(LinkDataModel, ReadTakeOverDecodesTheMemoryAndAdoptsTheRadiosBand) {
    DataFixture program;
    // A named document that was saved before, so the test can see the read replace it with an
    // untitled one.
    program.document.filePath = "kept/old.dat";
    program.document.untitled = false;
    // A serial different from the one in the memory, so decoding must overwrite it.
    program.codeplug.embedded.SerialNumber.Assign("OLD");
    program.codeplug.image = RadioMemory(3);

    RadioIdentity radio;
    radio.BandCode = 3;
    radio.BandText = BandDescription(3);
    LinkDataModel(program.Context()).TakeOverRead(radio);

    EXPECT_EQ(program.codeplug.embedded.SerialNumber.Stripped(), "SN0042");
    EXPECT_EQ(program.app.BandCode, 3);
    EXPECT_EQ(program.app.bandText, BandDescription(3));
    // The band's frequency limits are taken over too; for band 3 the receive low limit is 136.0.
    EXPECT_DOUBLE_EQ(program.app.limits.rxLow, 136.0);
    // The read drops the old path for a new, untitled document name.
    EXPECT_EQ(program.document.filePath, "new.dat");
    EXPECT_TRUE(program.document.untitled);
    EXPECT_FALSE(IsDataModified(program.Context())) << "the saved copy is the data just read";
}

TEST(LinkDataModel, MessageReadDecodesOnlyTheEmbeddedBlock) {
    DataFixture program;
    // A copy of the default channels; a message read must leave them as they are.
    const ChannelTable channelsBefore = program.codeplug.channels;
    program.codeplug.image = RadioMemory(49);
    LinkDataModel(program.Context()).DecodeEmbeddedMessage();
    EXPECT_EQ(program.codeplug.embedded.SerialNumber.Stripped(), "SN0042");
    // Only the embedded block is decoded: the channels and the document name stay as they were.
    EXPECT_EQ(program.codeplug.channels, channelsBefore);
    EXPECT_EQ(program.document.filePath, "new.dat");
}

TEST(LinkDataModel, RefusedEncodingIsReportedByTheEncoder) {
    DataFixture program;
    // One channel more than the table holds, which the encoder refuses.
    program.codeplug.channels.ChannelCount = ChannelTable::kSize + 1;
    LinkDataModel model(program.Context());
    model.InitCommData();
    EXPECT_FALSE(model.SetCommData());
    // The refusal shows exactly one message, the one named for encoding by frequency.
    EXPECT_EQ(program.messages.shown, std::vector<std::string>{"SetCommDataByFrequencyError"});
}

TEST(LinkDataModel, InitialFillKeepsNoRecordBytesAndTuningBytesLiveInTheDocument) {
    DataFixture program;
    LinkDataModel model(program.Context());
    // Marks a range with 0x5A so the test can see the initial fill overwrite it.
    program.codeplug.image.Fill(0x0100, 0x100, 0x5A);
    model.InitCommData();
    // After the fill 0x0100 holds 0xFF and 0x0200 holds 0x00, whatever was there before.
    EXPECT_EQ(program.codeplug.image.At(0x0100), 0xFF);
    EXPECT_EQ(program.codeplug.image.At(0x0200), 0x00);

    std::array<std::uint8_t, 16> tuning{};
    for (std::size_t i = 0; i < tuning.size(); ++i)
        tuning[i] = static_cast<std::uint8_t>(0xA0 + i);
    // The tuning bytes are stored in the document, not in the image, and GetFactoryTestData reads
    // them back from there.
    model.SetFactoryTestData(tuning);
    EXPECT_EQ(program.document.FactoryTestData, tuning);
    EXPECT_EQ(model.GetFactoryTestData(), tuning);
    // The model's BandDescription gives the same text as the free function.
    EXPECT_EQ(model.BandDescription(3), BandDescription(3));
}

// The program keeps a read image as its decoders correct it; the command line keeps the memory
// exactly as the radio sent it. The records are the same either way.
TEST(LinkDataModel, AReadImageIsCorrectedOrKeptAsReceived) {
    // A band 49 memory, plus one extra byte set where no field lives.
    CodeplugImage memory = RadioMemory(49);
    memory.Put(553, 0x5A); // belongs to no field; reading the radio clears it
    RadioIdentity radio;
    radio.BandCode = 49;
    radio.BandText = BandDescription(49);

    DataFixture program;
    program.codeplug.image = memory;
    LinkDataModel(program.Context()).TakeOverRead(radio);
    // By default the decoders rewrite the image, which clears the stray byte.
    EXPECT_EQ(program.codeplug.image.At(553), 0);

    DataFixture commandLine;
    commandLine.codeplug.image = memory;
    // AsReceived leaves every image byte as it came, yet the decoded channels and options match
    // those of the default mode.
    LinkDataModel(commandLine.Context(), ReadImage::AsReceived).TakeOverRead(radio);
    EXPECT_EQ(commandLine.codeplug.image.bytes, memory.bytes);
    EXPECT_EQ(commandLine.codeplug.channels, program.codeplug.channels);
    EXPECT_EQ(commandLine.codeplug.settings.option, program.codeplug.settings.option);
}

} // namespace
} // namespace krv
