/*
 * Checks the production export, an .EPM file of CR LF lines. It holds a header 'n,9' with n listed
 * channels, nine cells per listed channel, a 0 or 1 flag for each of 1024 blocks, and the 16384
 * image bytes in decimal. RunProductionExport encodes a copy of the codeplug, lets only ticked
 * section boxes mark blocks, and reports write or encode failures without touching the file.
 * Section names from a command line tick boxes, and channel records become sheet rows.
 */
#include "app/temp_folder.h"
#include "codeplug/bulk_codec.h"
#include "codeplug/conversion_fixture.h"
#include "factory/production_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

namespace krv::test {
namespace {

// Splits at each CR LF and fails the test on text after the last CR LF, which is then dropped; an
// empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A valid channel with nine-digit frequency strings: '046256250' shows as 462.56250 MHz, and
// direction 2 with offset '000500000' adds 5 MHz, so tx shows 467.56250.
ChannelRecord Channel(int number, const char* rx, int direction, const char* offset) {
    ChannelRecord record = NewChannelRecord(number);
    record.Valid = 1;
    record.RxFrequency.Assign(rx);
    record.OffsetDirection = static_cast<std::int16_t>(direction);
    record.OffsetFrequency.Assign(offset);
    return record;
}

// The image the records encode into, on their own.
CodeplugImage EncodedImage(const Codeplug& codeplug) {
    // Encodes a heap copy, so the fixture's codeplug and its image stay untouched; the test fails
    // if SetCommData reports an error.
    auto encoded = std::make_unique<Codeplug>(codeplug);
    InitCommData(encoded->image);
    EXPECT_TRUE(SetCommData(*encoded).Succeeded());
    return encoded->image;
}

class ProductionFileTest : public ConversionFixture, public ::testing::Test {
protected:
    ProductionFileTest() {
        ResetDtmfSettings(codeplug.settings.dtmf);
        ResetContactBook(codeplug.contactBook);
        ResetFiveToneSettings(codeplug.settings.fiveTone, codeplug.FiveToneExtra);
        ResetOptionSettings(codeplug.settings.option);
        ResetTwoToneSettings(codeplug.settings.twoTone); // code 0 in use
        // EmptyFlag 0 puts an entry in use, so these three entries join 2-Tone code 0 as the only
        // tone entries in use.
        codeplug.settings.twoTone.Codes[5].EmptyFlag = 0;
        codeplug.settings.fiveTone.Codes[0].EmptyFlag = 0;
        codeplug.settings.fiveTone.Codes[9].EmptyFlag = 0;
        codeplug.channels.entries[0] = Channel(1, "046256250", 2, "000500000");
        codeplug.channels.entries[1] = Channel(3, "044000000", 0, "000000000");
        // Channel 203 is stored but not listed on the sheet, which is why the export below shows
        // two channels, not three.
        codeplug.channels.entries[2] = Channel(203, "044500000", 0, "000000000");
        codeplug.channels.ChannelCount = 3;
    }

    Codeplug codeplug;
    TempFolder folder;
};

TEST_F(ProductionFileTest, ChannelsOnlyExportMarksTheirBlocksAndListsRegularChannels) {
    ProductionSections boxes{};
    boxes[0] = true;
    const auto file = folder.Path() / "line.EPM";
    ASSERT_EQ(RunProductionExport(codeplug, app, messages, boxes, file),
              ProductionExportResult::Written);

    const std::vector<std::string> lines = Lines(folder.Read("line.EPM"));
    // One header line, 2 × 9 cells, 1024 flags and 16384 bytes: 1 + 18 + 1024 + 16384 = 17427
    // lines.
    ASSERT_EQ(lines.size(), 1 + 9 * 2 + 1024 + 16384u);
    EXPECT_EQ(lines[0], "2,9");
    EXPECT_EQ(lines[1], "\"显示信道ID|0\"");
    EXPECT_EQ(lines[3], "\"接收频率|462.56250\"");
    EXPECT_EQ(lines[4], "\"发射频率|467.56250\"");
    EXPECT_EQ(lines[11], "\"通信信道ID|2\"");
    EXPECT_EQ(lines[13], "\"发射频率|440.00000\"");

    std::vector<int> marked;
    for (int block = 0; block < 1024; ++block) {
        if (lines[19 + block] == "1")
            marked.push_back(block);
        else
            EXPECT_EQ(lines[19 + block], "0") << block;
    }
    EXPECT_EQ(marked, (std::vector<int>{16, 17, 18, 19, 512, 513, 516, 517}));

    const CodeplugImage image = EncodedImage(codeplug);
    for (int address = 0; address < 16384; ++address)
        ASSERT_EQ(lines[1043 + address], std::to_string(image.bytes[address])) << address;
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

// Expands inclusive runs, so {{33, 35}, {62, 62}} gives 33, 34, 35, 62.
std::vector<int> Blocks(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> blocks;
    for (const auto& [first, last] : runs) {
        for (int block = first; block <= last; ++block)
            blocks.push_back(block);
    }
    return blocks;
}

// Each box alone marks exactly the blocks its encoder wrote: whole sections, and only the list
// entries in use (2-Tone codes 0 and 5, 5-Tone codes 0 and 9).
TEST_F(ProductionFileTest, EachBoxMarksTheBlocksOfItsSection) {
    const struct {
        int box;
        std::vector<int> marked;
    } cases[] = {
        {4, Blocks({{33, 35}, {62, 62}})},
        {6, Blocks({{46, 47}, {52, 53}, {64, 79}})},
        {7, Blocks({{48, 49}, {56, 56}, {176, 176}, {181, 181}})},
        {8, Blocks({{50, 51}, {54, 55}, {57, 57}, {80, 95}, {208, 209}, {226, 227}})},
        {9, Blocks({{58, 58}})},
        {10, Blocks({{408, 511}})},
        {11, Blocks({{59, 59}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ProductionSections boxes{};
        boxes[static_cast<std::size_t>(c.box)] = true;
        ASSERT_EQ(RunProductionExport(codeplug, app, messages, boxes, folder.Path() / "x.EPM"),
                  ProductionExportResult::Written);
        const std::vector<std::string> lines = Lines(folder.Read("x.EPM"));
        ASSERT_EQ(lines.size(), 1 + 1024 + 16384u);
        EXPECT_EQ(lines[0], "0,9");
        std::vector<int> marked;
        for (int block = 0; block < 1024; ++block) {
            if (lines[1 + block] == "1")
                marked.push_back(block);
        }
        EXPECT_EQ(marked, c.marked);
    }
}

TEST_F(ProductionFileTest, HiddenBoxesMarkNothing) {
    ProductionSections boxes{};
    // Boxes 1, 2, 3 and 5 mark no block on their own, yet the file keeps its full length.
    boxes[1] = boxes[2] = boxes[3] = boxes[5] = true;
    ASSERT_EQ(RunProductionExport(codeplug, app, messages, boxes, folder.Path() / "x.EPM"),
              ProductionExportResult::Written);
    const std::vector<std::string> lines = Lines(folder.Read("x.EPM"));
    ASSERT_EQ(lines.size(), 1 + 1024 + 16384u);
    EXPECT_EQ(lines[0], "0,9");
    for (int block = 0; block < 1024; ++block)
        EXPECT_EQ(lines[1 + block], "0") << block;
}

TEST_F(ProductionFileTest, AFileThatCannotBeWrittenIsReported) {
    ProductionSections boxes{};
    boxes[0] = true;
    // The folder 'no' does not exist, so the file cannot be opened.
    EXPECT_EQ(RunProductionExport(codeplug, app, messages, boxes, folder.Path() / "no" / "x.EPM"),
              ProductionExportResult::FileNotWritten);
    EXPECT_TRUE(messages.shown.empty()); // the caller says it in its own words
}

// A half-encoded image must never reach the production station: the encoder's message is shown
// and the file already there stays as it was.
TEST_F(ProductionFileTest, AnEncodeThatFailsWritesNoFile) {
    folder.Write("x.EPM", "earlier export");
    // The unreadable rx tone 'XYZ1' on the second channel makes the encode fail.
    codeplug.channels.entries[1].RxTone.Assign("XYZ1");
    ProductionSections boxes{};
    boxes.fill(true);
    EXPECT_EQ(RunProductionExport(codeplug, app, messages, boxes, folder.Path() / "x.EPM"),
              ProductionExportResult::EncodeFailed);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"SetCommDataByFrequencyError"});
    EXPECT_EQ(folder.Read("x.EPM"), "earlier export");
}

// The export encodes a copy: the program's image, which a write builds afresh anyway, stays as it
// was, and so do the records.
TEST_F(ProductionFileTest, TheRecordsAndTheImageStayAsTheyWere) {
    // Filling the program's image with 0x5A makes any write into it visible; the heap copy is
    // taken after the fill.
    codeplug.image.bytes.fill(0x5A);
    const auto before = std::make_unique<Codeplug>(codeplug);
    ProductionSections boxes{};
    boxes.fill(true);
    ASSERT_EQ(RunProductionExport(codeplug, app, messages, boxes, folder.Path() / "x.EPM"),
              ProductionExportResult::Written);
    EXPECT_EQ(codeplug.channels, before->channels);
    EXPECT_EQ(codeplug.settings, before->settings);
    EXPECT_EQ(codeplug.contactBook, before->contactBook);
    EXPECT_EQ(codeplug.image.bytes, before->image.bytes);
}

TEST(ProductionSectionsTest, NamesTickTheirBoxesBesideTheChannels) {
    const struct {
        const char* names;
        std::vector<std::size_t> ticked; // empty: the names are refused
    } cases[] = {
        {"", {0}},
        {"option", {0, 4}},
        {"option,dtmf,2tone,5tone,alert,book", {0, 4, 6, 7, 8, 9, 10}},
        {"book,book", {0, 10}},
        {"scan", {}},
        {"Option", {}},
        {"option,", {}},
        {",dtmf", {}},
        {"dtmf, alert", {}},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto boxes = ProductionSectionsNamed(c.names, error);
        // An empty expected list means the names must be refused with an 'unknown section'
        // message.
        if (c.ticked.empty()) {
            EXPECT_FALSE(boxes) << c.names;
            EXPECT_NE(error.find("unknown section"), std::string::npos) << c.names;
            continue;
        }
        ASSERT_TRUE(boxes) << c.names << ": " << error;
        std::vector<std::size_t> ticked;
        for (std::size_t k = 0; k < boxes->size(); ++k)
            if ((*boxes)[k])
                ticked.push_back(k);
        EXPECT_EQ(ticked, c.ticked) << c.names;
    }
}

TEST(ChannelSheetTest, ListsTheRegularChannelsInTableOrder) {
    ConversionFixture fixture;
    ChannelTable table;
    // Table order sets the row order, not channel number, and kPaChannel, kVfoChannel and
    // kPbChannel are left out. Each first cell shows the number minus one: 3 gives 2 and 40 gives
    // 39.
    for (const int number : {3, ChannelTable::kPaChannel, 1, 40, ChannelTable::kVfoChannel,
                             ChannelTable::kPbChannel, 200})
        table.entries[table.ChannelCount++] = Channel(number, "046256250", 0, "000000000");
    const ChannelSheet sheet = BuildChannelSheet(table, fixture.app, fixture.messages);
    std::vector<std::string> firstCells;
    for (const ChannelSheet::Row& row : sheet.rows)
        firstCells.push_back(row[0]);
    EXPECT_EQ(firstCells, (std::vector<std::string>{"显示信道ID|2", "显示信道ID|0", "显示信道ID|39",
                                                    "显示信道ID|199"}));
}

TEST(ChannelSheetRowTest, CellsFollowTheChannel) {
    ConversionFixture fixture;
    // Each case edits one field of channel 17 (direction 2, offset 5 MHz) and checks one column: 3
    // tx, 4 rx tone, 5 tx tone, 6 power, 7 bandwidth, 8 signalling. DTMF index 4 shows as DTMF-5,
    // while 2-Tone and 5-Tone indexes show as stored.
    const struct {
        const char* what;
        void (*edit)(ChannelRecord&);
        int column;
        const char* cell;
    } cases[] = {
        {"minus offset", [](ChannelRecord& r) { r.OffsetDirection = 1; }, 3, "发射频率|457.56250"},
        {"unknown direction", [](ChannelRecord& r) { r.OffsetDirection = 3; }, 3, "发射频率|"},
        {"CTCSS decode", [](ChannelRecord& r) { r.RxTone.Assign("0107"); }, 4, "解码|88.5"},
        {"no encode", [](ChannelRecord& r) { r.TxTone.Assign("FFFF"); }, 5, "编码|Off"},
        {"high power", [](ChannelRecord& r) { r.Power = 0; }, 6, "功率|高"},
        {"mid power", [](ChannelRecord& r) { r.Power = 1; }, 6, "功率|中"},
        {"low power", [](ChannelRecord& r) { r.Power = 2; }, 6, "功率|低"},
        {"wide", [](ChannelRecord& r) { r.Bandwidth = 0; }, 7, "宽窄带|宽带"},
        {"middle", [](ChannelRecord& r) { r.Bandwidth = 1; }, 7, "宽窄带|中带"},
        {"narrow", [](ChannelRecord& r) { r.Bandwidth = 2; }, 7, "宽窄带|窄带"},
        {"DTMF",
         [](ChannelRecord& r) {
             r.SignallingType = 1;
             r.DtmfMemoryIndex = 4;
         },
         8, "可选信令|DTMF-5"},
        {"2-Tone",
         [](ChannelRecord& r) {
             r.SignallingType = 2;
             r.TwoToneIndex = 7;
         },
         8, "可选信令|2Tone-7"},
        {"5-Tone",
         [](ChannelRecord& r) {
             r.SignallingType = 3;
             r.FiveToneIndex = 12;
         },
         8, "可选信令|5Tone-12"},
        {"no signalling", [](ChannelRecord& r) { r.SignallingType = 0; }, 8, "可选信令|Off"},
    };
    // The station gets the same cells whatever language the program shows.
    const TempFolder folder;
    fixture.app.texts.Load(folder.Write("chinese.ini", "[OTHER]\n2436=关\n"));
    for (const auto& c : cases) {
        ChannelRecord record = Channel(17, "046256250", 2, "000500000");
        c.edit(record);
        const auto row = ChannelSheetRow(record, fixture.app, fixture.messages);
        EXPECT_EQ(row[c.column], c.cell) << c.what;
        // Whatever field is edited, the first cell still shows channel 17 as 16.
        EXPECT_EQ(row[0], "显示信道ID|16") << c.what;
    }
}

} // namespace
} // namespace krv::test
