#include "codeplug/change_marks.h"

#include <gtest/gtest.h>

#include <vector>

namespace krv {
namespace {

std::vector<int> MarkedBlocks(const ChangeMarks& marks) {
    std::vector<int> blocks;
    for (int block = 0; block < static_cast<int>(CodeplugImage::kBlockCount); ++block)
        if (marks.IsMarked(block))
            blocks.push_back(block);
    return blocks;
}

TEST(ChangeMarks, RangesMarkEveryBlockTheyTouch) {
    struct Case {
        int start;
        int length;
        std::vector<int> blocks;
    };
    for (const Case& c : {Case{0, 16, {0}}, Case{15, 2, {0, 1}}, Case{16, 1, {1}}, Case{31, 1, {1}},
                          Case{256, 64, {16, 17, 18, 19}}, Case{8192, 32, {512, 513}},
                          Case{903, 1, {56}}, Case{16368, 16, {1023}}, Case{100, 0, {}}}) {
        ChangeMarks marks;
        marks.MarkWrittenRange(c.start, c.length);
        EXPECT_EQ(MarkedBlocks(marks), c.blocks) << c.start << "/" << c.length;
    }
}

TEST(ChangeMarks, RangesOutsideTheImageMarkNothing) {
    for (auto [start, length] : {std::pair{16370, 16}, {-1, 1}, {0, -1}, {16384, 1}}) {
        ChangeMarks marks;
        EXPECT_THROW(marks.MarkWrittenRange(start, length), std::out_of_range) << start;
        EXPECT_TRUE(MarkedBlocks(marks).empty());
    }
}

TEST(ChangeMarks, OnlySelectedSectionsAreRecordedThroughTheCodecEnvironment) {
    struct Sink : MessageSink {
        void ShowMessage(const std::string&) override {}
    } sink;
    AppState app;
    ChangeMarks marks({CodecSection::Frequency});
    marks.Select(CodecSection::Dtmf);
    marks.Select(CodecSection::Dtmf, false);
    CodecEnv env{app, sink, &marks};
    env.Report(CodecSection::Frequency, 8192, 32);
    env.Report(CodecSection::Scan, 944, 16);
    env.Report(CodecSection::Dtmf, 736, 32);
    EXPECT_EQ(MarkedBlocks(marks), (std::vector<int>{512, 513}));

    CodecEnv outsideTheTest{app, sink};
    outsideTheTest.Report(CodecSection::Frequency, 0, 16); // no recorder: nothing happens

    marks.Clear();
    EXPECT_TRUE(MarkedBlocks(marks).empty());
    EXPECT_TRUE(marks.SectionSelected(CodecSection::Frequency)); // the selection stays
}

} // namespace
} // namespace krv
