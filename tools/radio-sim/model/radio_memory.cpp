/*
 * Builds the radio memory images the simulator starts from and moves them to and from files.
 * BlankMemory lays the fill ranges over a fresh CodeplugImage and then copies the tuning bytes on
 * top. DemoMemory starts from that blank image and writes channel records, their bitmap bits, a
 * VFO record, text fields and the band byte over it, so every byte it leaves alone keeps its blank
 * value. StoreRadioPassword, LoadMemoryFile and SaveMemoryFile each work on a whole image that the
 * caller hands in.
 */
#include "radio_memory.h"

#include "app/atomic_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

namespace krv::sim {
namespace {

// An inclusive byte range, first to last, that is set to one value.
struct FillRange {
    std::size_t first;
    std::size_t last;
    std::uint8_t value;
};

// The empty codeplug: bitmaps all set (entries empty), everything else zero.
constexpr std::array<FillRange, 6> kBlankFill{{
    {0x0010, 0x00FF, 0x00},
    {0x0100, 0x01FF, 0xFF},
    {0x0200, 0x037F, 0x00},
    {0x0380, 0x039F, 0xFF},
    {0x03A0, 0x3FFF, 0x00},
    {0x03F0, 0x03FF, 0xFF},
}};

// Copied over 0x0000..0x000F after the fill ranges, so these sixteen bytes win over anything the
// fill put there.
constexpr std::array<std::uint8_t, 16> kTuningValues{
    0x00, 0x00, 0x80, 0xC8, 0xB4, 0x8C, 0x50, 0x6E, 0x64, 0x46, 0x80, 0x40, 0x40, 0x50, 0x00, 0x00};

// 0x004C..0x004F lies inside the 0x0010..0x00FF fill range, so a blank image starts with 00 here.
constexpr std::size_t kPasswordAddress = 0x004C;
constexpr std::size_t kPasswordLength = 4;

// Channel records: 32 bytes at 0x2000 + 32 (n - 1), occupancy and scan-skip bitmaps at 0x0100
// and 0x0120 (bit clear: channel in use / scanned).
constexpr std::size_t kChannelBase = 0x2000;
constexpr std::size_t kChannelSize = 32;
constexpr std::size_t kOccupancyBitmap = 0x0100;
constexpr std::size_t kScanSkipBitmap = 0x0120;
// A channel-shaped record that DemoMemory writes with the same PutChannel layout; it falls in the
// 0x0200..0x037F range, which the blank fill sets to 00.
constexpr std::size_t kVfoRecord = 0x02C0;

struct DemoChannel {
    std::array<std::uint8_t, 4> rx;     // BCD, 100 Hz units
    std::array<std::uint8_t, 4> offset; // BCD, 100 Hz units
    std::uint8_t bandwidthByte;         // byte 9: bandwidth in bits 2-3
    std::uint8_t powerByte;             // byte 10: offset direction in bits 0-1, power in 2-3
    std::array<std::uint8_t, 2> rxTone; // 01 nn CTCSS, 02 nn DCS, FF FF none
    std::array<std::uint8_t, 2> txTone;
    std::string_view name; // at most 7 characters, padded with blanks; empty: seven 00
};

// Placed in order as channels 1 to 6 at 0x2000, 0x2020 and so on up to 0x20A0; only the fourth
// carries a non-zero offset.
constexpr std::array<DemoChannel, 6> kDemoChannels{{
    {{0x04, 0x10, 0x12, 0x50}, {}, 0x08, 0x08, {0x01, 0x07}, {0x01, 0x07}, "SITE A"},
    {{0x04, 0x33, 0x50, 0x00}, {}, 0x08, 0x04, {0xFF, 0xFF}, {0xFF, 0xFF}, "SIMPLEX"},
    {{0x04, 0x46, 0x00, 0x00}, {}, 0x08, 0x00, {0x02, 0x00}, {0x02, 0x00}, "PMR 1"},
    {{0x04, 0x62, 0x55, 0x00},
     {0x00, 0x05, 0x00, 0x00},
     0x00,
     0x0B,
     {0xFF, 0xFF},
     {0x01, 0x0B},
     "RPT IN"},
    {{0x04, 0x70, 0x25, 0x00}, {}, 0x00, 0x08, {0x01, 0x0B}, {0x01, 0x0B}, "WORK"},
    {{0x04, 0x55, 0x00, 0x00}, {}, 0x08, 0x04, {0x02, 0x05}, {0x02, 0x05}, "DUTY"},
}};

struct DemoText {
    std::size_t address;
    std::string_view text;
};

// Copied as raw characters with no terminator or padding, so bytes after a shorter text keep their
// blank value.
constexpr std::array<DemoText, 6> kDemoTexts{{
    {0x0020, "202601150001"}, // serial number
    {0x0030, "2026-01-15"},   // factory date
    {0x0040, "01-1-E-1"},     // batch number
    {0x0048, "001A"},         // customer code
    {0x0060, "DEMO DEALER"},  // dealer code
    {0x03E0, "Welcome"},      // power-on message
}};
// DemoMemory stores kDemoBand here; it equals the default band in RadioIdentitySettings.
constexpr std::size_t kRadioBandCodeAddress = 0x0017;
constexpr std::uint8_t kDemoBand = 49;
constexpr std::array<std::uint8_t, 4> kVfoFrequency{0x04, 0x30, 0x00, 0x00};
constexpr std::uint8_t kDefaultStepIndex = 4;

// The caller keeps the address plus the text length within the 16,384-byte image.
void PutText(CodeplugImage& memory, std::size_t address, std::string_view text) {
    std::copy(text.begin(), text.end(), memory.bytes.begin() + address);
}

void PutChannel(CodeplugImage& memory, std::size_t base, const DemoChannel& channel) {
    auto record = memory.bytes.begin() + base;
    std::copy(channel.rx.begin(), channel.rx.end(), record);
    std::copy(channel.offset.begin(), channel.offset.end(), record + 4);
    // Every record written here gets the same step index, 4.
    record[8] = kDefaultStepIndex;
    record[9] = channel.bandwidthByte;
    record[10] = channel.powerByte;
    std::copy(channel.rxTone.begin(), channel.rxTone.end(), record + 12);
    std::copy(channel.txTone.begin(), channel.txTone.end(), record + 14);
    // Sets bytes 19..25 to blanks before the copy, so a name shorter than seven characters ends up
    // padded with spaces. An empty name leaves those bytes untouched, which in a blank image means
    // 00.
    if (!channel.name.empty())
        std::fill(record + 19, record + 26, ' ');
    std::copy(channel.name.begin(), channel.name.end(), record + 19);
}

} // namespace

// Applies the ranges in array order, so where two overlap the later one wins: 0x03F0..0x03FF end
// up as FF.
CodeplugImage BlankMemory() {
    CodeplugImage memory;
    for (const FillRange& range : kBlankFill)
        std::fill(memory.bytes.begin() + range.first, memory.bytes.begin() + range.last + 1,
                  range.value);
    // Runs after the fill so that 0x0000..0x000F hold the tuning values.
    std::copy(kTuningValues.begin(), kTuningValues.end(), memory.bytes.begin());
    return memory;
}

CodeplugImage DemoMemory() {
    CodeplugImage memory = BlankMemory();
    // The channel index c counts from 0. For example, c = 5 goes to 0x2000 + 32 * 5 = 0x20A0 and
    // clears bit 0x20 of byte 0x0100 and of byte 0x0120.
    for (std::size_t c = 0; c < kDemoChannels.size(); ++c) {
        PutChannel(memory, kChannelBase + kChannelSize * c, kDemoChannels[c]);
        const auto bit = static_cast<std::uint8_t>(1u << (c % 8));
        // Clearing the bit marks the channel as in use and scanned; the blank fill left both
        // bitmaps all set.
        memory.bytes[kOccupancyBitmap + c / 8] &= static_cast<std::uint8_t>(~bit);
        memory.bytes[kScanSkipBitmap + c / 8] &= static_cast<std::uint8_t>(~bit);
    }
    // The VFO record uses the channel layout with an empty name, so its name bytes stay at the
    // blank image's 00.
    PutChannel(memory, kVfoRecord, {kVfoFrequency, {}, 0x08, 0x08, {0xFF, 0xFF}, {0xFF, 0xFF}, ""});
    for (const DemoText& text : kDemoTexts)
        PutText(memory, text.address, text.text);
    memory.bytes[kRadioBandCodeAddress] = kDemoBand;
    return memory;
}

// Clears all four bytes first, then copies at most four characters: "12" gives '1' '2' 00 00, and
// "ABCDEF" keeps only "ABCD".
void StoreRadioPassword(CodeplugImage& memory, const std::string& password) {
    auto field = memory.bytes.begin() + kPasswordAddress;
    std::fill_n(field, kPasswordLength, 0x00);
    std::copy_n(password.begin(), std::min(password.size(), kPasswordLength), field);
}

// Returns an empty string on success and a readable reason otherwise. The image is copied into
// only after the size check passes, so a failing call leaves it as it was.
std::string LoadMemoryFile(const std::filesystem::path& file, CodeplugImage& memory) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "cannot open memory file " + file.string();
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return "cannot read memory file " + file.string();
    // A file of any other size, even one byte short, is refused rather than partly loaded.
    if (bytes.size() != CodeplugImage::kSize)
        return "memory file " + file.string() + " holds " + std::to_string(bytes.size()) +
               " bytes; a radio memory has " + std::to_string(CodeplugImage::kSize);
    std::copy(bytes.begin(), bytes.end(), memory.bytes.begin());
    return {};
}

// Hands the image to WriteFileAtomically as a character view of exactly kSize bytes and returns
// its result.
bool SaveMemoryFile(const std::filesystem::path& file, const CodeplugImage& memory) {
    return WriteFileAtomically(
        file,
        std::string_view(reinterpret_cast<const char*>(memory.bytes.data()), memory.bytes.size()));
}

} // namespace krv::sim
