/*
 * Checks the link frames byte for byte against fixed byte strings, along with the parsers that
 * read them. Read requests and data frames are built and compared whole. The checksum and the
 * data-frame check are run on altered copies of one good frame. The identification block and the
 * stored password are parsed from hand-built blocks. Repeat and Concat assemble the expected bytes
 * so that each frame's header, data, checksum and trailer stay visible.
 */
#include "link/link_frames.h"
#include "link/radio_password.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace krv {
namespace {

Bytes Repeat(std::uint8_t value, std::size_t count) {
    return Bytes(count, value);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(LinkFrames, FramesAreByteExact) {
    EXPECT_EQ(ReadRequest(0x0010, 16), (Bytes{0x52, 0x00, 0x10, 0x10}));
    // A read request is 0x52, then the address high and low bytes, then the length, so 0x23E0 for
    // 16 gives 52 23 E0 10.
    EXPECT_EQ(ReadRequest(0x23E0, 16), (Bytes{0x52, 0x23, 0xE0, 0x10}));
    // The byte before the closing 06 is the checksum: 0x00 + 0x10 + 0x10 plus sixteen zero bytes
    // gives 0x20.
    EXPECT_EQ(DataFrame(0x0010, Repeat(0x00, 16)),
              Concat({{0x57, 0x00, 0x10, 0x10}, Repeat(0x00, 16), {0x20, 0x06}}));
    // With sixteen 0xFF bytes the sum is 0x01 + 0x00 + 0x10 + 0xFF0 = 0x1001, and only its low
    // byte 0x01 is kept.
    EXPECT_EQ(DataFrame(0x0100, Repeat(0xFF, 16)),
              Concat({{0x57, 0x01, 0x00, 0x10}, Repeat(0xFF, 16), {0x01, 0x06}}));
    EXPECT_EQ(kWakeupFrame, (Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M'}));
    EXPECT_EQ(kEndFrame, (Bytes{'E', 'N', 'D'}));
    EXPECT_EQ(kWakeupAck, (Bytes{'Q', 'X', 0x06}));
}

TEST(LinkFrames, ChecksumLeavesOutCommandChecksumAndTrailer) {
    Bytes frame = DataFrame(0x1234, Repeat(0x01, 16));
    // Address, length and data sum to 0x12 + 0x34 + 0x10 + 16 = 0x66. The frame already holds 0x66
    // as its checksum, and the result is still 0x66 rather than 0xCC, so that byte is not summed.
    EXPECT_EQ(FrameChecksum(frame), (0x12 + 0x34 + 0x10 + 16) & 0xFF);
    frame.front() = 0x00; // the command byte is not summed
    frame.back() = 0x00;  // nor the trailer
    EXPECT_EQ(FrameChecksum(frame), (0x12 + 0x34 + 0x10 + 16) & 0xFF);
}

TEST(LinkFrames, DataFrameCheck) {
    const Bytes good = DataFrame(0x0040, Repeat(0xA5, 16));
    struct Case {
        const char* name;
        Bytes reply;
        int address;
        int length;
        bool valid;
    };
    Bytes badChecksum = good;
    // Index 20 is the checksum, which follows the four header bytes and the sixteen data bytes.
    badChecksum[20] ^= 0x01;
    const Bytes noTrailer = Concat({Bytes(good.begin(), good.end() - 1), {0x00}});
    Bytes wrongCommand = good;
    wrongCommand[0] = 0x52;
    Bytes withGarbage = good;
    withGarbage.push_back(0x00);
    // A length of -1 lets any length through. An 8-byte block is still refused even when 8 is the
    // length asked for, and one byte past the 06 makes the frame invalid.
    const Case cases[] = {
        {"valid", good, 0x0040, 16, true},
        {"any length accepted", good, 0x0040, -1, true},
        {"other address", good, 0x0050, 16, false},
        {"other length", good, 0x0040, 8, false},
        {"bad checksum", badChecksum, 0x0040, 16, false},
        {"no 06 at the end", noTrailer, 0x0040, 16, false},
        {"not a data frame", wrongCommand, 0x0040, 16, false},
        {"trailing byte", withGarbage, 0x0040, 16, false},
        {"short block", DataFrame(0x0040, Repeat(0xA5, 8)), 0x0040, 8, false},
        {"cut off", Bytes(good.begin(), good.begin() + 10), 0x0040, 16, false},
        {"empty", {}, 0x0040, 16, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDataFrameFor(c.reply, c.address, c.length), c.valid) << c.name;
}

TEST(LinkFrames, BandByteRule) {
    // The bytes 0x30, 0x31, 0x37, 0x03, 0x07, 0x17 and 0x00 come back unchanged, while 0x38, 0x3A,
    // 0x48, 0x0B and 0xFF are each reported as 0x30.
    const std::pair<std::uint8_t, std::int16_t> cases[] = {
        {0x31, 0x31}, {0x37, 0x37}, {0x30, 0x30}, {0x03, 0x03}, {0x07, 0x07}, {0x17, 0x17},
        {0x38, 0x30}, {0x3A, 0x30}, {0x48, 0x30}, {0x0B, 0x30}, {0xFF, 0x30}, {0x00, 0x00},
    };
    for (const auto& [byte, code] : cases)
        EXPECT_EQ(ReportedBandCode(byte), code) << "band byte " << int(byte);
}

TEST(LinkFrames, IdentificationBlock) {
    // KRV660, band 49, V100, 5-Tone and DTMF, stunned.
    Bytes block{0x49, 'K', 'R', 'V', '6', '6', '0', 0x00, 49, 'V', '1', '0', '0', 0xA0, 0x02, 0x06};
    // Layout of the sixteen bytes: 0x49, the model in bytes 1-7, the band at 8, the version in
    // 9-12, the option byte at 13, the status byte at 14, and 06 last.
    ASSERT_TRUE(IsIdentificationBlock(block));
    IdentificationBlock parsed = ParseIdentification(block);
    EXPECT_EQ(parsed.identity.Model, "KRV660");
    EXPECT_EQ(parsed.identity.Version, "V100");
    EXPECT_EQ(parsed.identity.BandCode, 49);
    // Options come from the high nibble, bit 7 first: 0xA0 sets bits 7 and 5, which gives true,
    // false, true, false.
    EXPECT_EQ(parsed.optionBits, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_FALSE(parsed.identity.Killed);
    // Status 0x02 means stunned but not killed, and the 0x03 below sets killed as well.
    EXPECT_TRUE(parsed.identity.Stunned);

    // The model ends at its first 00 or FF; the version only skips them.
    block[4] = 0xFF;
    block[9] = 0x00;
    block[11] = 0xFF;
    block[13] = 0x50; // 2-Tone and the fourth option
    block[14] = 0x03;
    parsed = ParseIdentification(block);
    // The 0xFF at byte 4 ends the model after "KRV". The version drops the 00 and FF at bytes 9
    // and 11 and keeps '1' and '0' from bytes 10 and 12.
    EXPECT_EQ(parsed.identity.Model, "KRV");
    EXPECT_EQ(parsed.identity.Version, "10");
    EXPECT_EQ(parsed.optionBits, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_TRUE(parsed.identity.Killed);

    // A block one byte short, one byte long, or starting with 0x48 instead of 0x49 is not taken as
    // an identification block.
    for (const Bytes& notIdent : {Bytes(block.begin(), block.end() - 1), Concat({block, {0x06}}),
                                  Concat({{0x48}, Bytes(block.begin() + 1, block.end())})})
        EXPECT_FALSE(IsIdentificationBlock(notIdent));
}

TEST(RadioPassword, Matching) {
    struct Case {
        std::vector<std::uint8_t> stored; // bytes 0x4C..0x4F
        std::string entered;
        bool matches;
    };
    // All 0xFF or all 0x00 matches an empty entry but not "1". Stored text ends at 00, a space or
    // FF, and the entry ends at a NUL or trailing spaces. A leading space, other letter case or a
    // missing character does not match.
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF}, "", true},
        {{0x00, 0x00, 0x00, 0x00}, "", true},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "1", false},
        {{'a', 'b', 0x00, 0x00}, "ab", true},
        {{'a', 'b', ' ', 0x00}, "ab", true},
        {{'a', 'b', 0x00, 0x00}, "ab  ", true},
        {{'a', 'b', 0x00, 0x00}, std::string("ab\0zz", 5), true},
        {{'a', 'b', 0xFF, 'c'}, "ab", true},
        {{'a', 'b', 'c', 'd'}, "abcd", true},
        {{'a', 'b', 'c', 'd'}, "abc", false},
        {{'a', 'b', 'c', 'd'}, "ABCD", false},
        {{'a', 'b', 0x00, 0x00}, " ab", false},
        {{'1', '2', '3', '4'}, "", false},
    };
    for (const Case& c : cases) {
        // Twelve zero bytes place the four password bytes at offsets 12-15 of the block at 0x0040,
        // which are addresses 0x4C-0x4F.
        Bytes block = Repeat(0x00, 12);
        block.insert(block.end(), c.stored.begin(), c.stored.end());
        EXPECT_EQ(PasswordMatches(DataFrame(0x0040, block), c.entered), c.matches)
            << "entered \"" << c.entered << "\"";
    }
}

} // namespace
} // namespace krv
