/*
 * Checks WrittenBlocks, which records per codec section which 16-byte blocks of the image were
 * written. MarksOf gives one 0-or-1 mark per block for a set of sections, and WrittenBy answers
 * the same question for a single block.
 */
#include "codeplug/change_marks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace krv {
namespace {

// Collects the marked blocks, checking along the way that MarksOf and WrittenBy agree on every
// block.
std::vector<int> MarkedBlocks(const WrittenBlocks& written, CodecSections sections) {
    std::vector<int> blocks;
    const ChangeMarks marks = written.MarksOf(sections);
    for (int block = 0; block < kMarkedBlockCount; ++block) {
        EXPECT_EQ(marks[block], written.WrittenBy(block, sections) ? 1 : 0) << block;
        if (marks[block] != 0)
            blocks.push_back(block);
    }
    return blocks;
}

// A range marks blocks start / 16 through (start + length - 1) / 16. For example, 903 / 16 = 56,
// 256..319 gives blocks 16..19, and 16368 gives 1023. A zero length marks nothing.
TEST(WrittenBlocks, RangesMarkEveryBlockTheyTouch) {
    struct Case {
        int start;
        int length;
        std::vector<int> blocks;
    };
    for (const Case& c : {Case{0, 16, {0}}, Case{15, 2, {0, 1}}, Case{16, 1, {1}}, Case{31, 1, {1}},
                          Case{256, 64, {16, 17, 18, 19}}, Case{8192, 32, {512, 513}},
                          Case{903, 1, {56}}, Case{16368, 16, {1023}}, Case{100, 0, {}}}) {
        WrittenBlocks written;
        written.Mark(CodecSection::Frequency, c.start, c.length);
        EXPECT_EQ(MarkedBlocks(written, {CodecSection::Frequency}), c.blocks)
            << c.start << "/" << c.length;
    }
}

// These ranges throw out_of_range and leave no mark at all: one that runs past 16384, a negative
// start or length, and a start at 16384. No mark is kept even for the in-range part, so 16370 does
// not leave block 1023 marked.
TEST(WrittenBlocks, RangesOutsideTheImageMarkNothing) {
    for (auto [start, length] : {std::pair{16370, 16}, {-1, 1}, {0, -1}, {16384, 1}}) {
        WrittenBlocks written;
        EXPECT_THROW(written.Mark(CodecSection::Scan, start, length), std::out_of_range) << start;
        EXPECT_TRUE(MarkedBlocks(written, {CodecSection::Scan}).empty());
    }
}

// A block two sections share counts for either; the marks of one section never show for another.
TEST(WrittenBlocks, MarksAreKeptPerSection) {
    WrittenBlocks written;
    written.Mark(CodecSection::Frequency, 8192, 32);
    written.Mark(CodecSection::Scan, 944, 16);
    written.Mark(CodecSection::Dtmf, 8200, 1);
    EXPECT_EQ(MarkedBlocks(written, {CodecSection::Frequency}), (std::vector<int>{512, 513}));
    EXPECT_EQ(MarkedBlocks(written, {CodecSection::Dtmf}), (std::vector<int>{512}));
    // Scan's 944 / 16 = 59 and Dtmf's 8200 in block 512 combine, with each block listed once.
    EXPECT_EQ(MarkedBlocks(written, {CodecSection::Scan, CodecSection::Dtmf}),
              (std::vector<int>{59, 512}));
    EXPECT_TRUE(MarkedBlocks(written, {CodecSection::Alert}).empty());
    // An empty section set marks nothing, even though marks exist.
    EXPECT_TRUE(MarkedBlocks(written, {}).empty());

    // Clear drops the marks of every section at once.
    written.Clear();
    EXPECT_TRUE(
        MarkedBlocks(written, {CodecSection::Frequency, CodecSection::Scan, CodecSection::Dtmf})
            .empty());
}

} // namespace
} // namespace krv
