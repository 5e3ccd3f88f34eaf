// Decodes arbitrary radio memory and checks that every decoded field lies in its range, that the
// corrections a read makes in the memory change no record, that the records encode again without
// harm, and that decoding what was encoded gives the same records and encoding those the same
// memory again.

#include "codeplug/bulk_codec.h"
#include "codeplug/tones.h"
#include "files/data_record.h"
#include "files/record_bytes.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace krv {
namespace {

using fuzz::EncodeRecords;
using fuzz::Fail;

// A numeric field and the values its decoder can give.
template <class R> struct FieldRange {
    const char* name;
    std::int16_t R::*wide = nullptr;
    std::uint8_t R::*narrow = nullptr;
    int low = 0;
    int high = 0;

    constexpr FieldRange(const char* n, std::int16_t R::*f, int lo, int hi)
        : name(n)
        , wide(f)
        , low(lo)
        , high(hi) {}
    constexpr FieldRange(const char* n, std::uint8_t R::*f, int lo, int hi)
        : name(n)
        , narrow(f)
        , low(lo)
        , high(hi) {}
    int Value(const R& r) const { return wide ? r.*wide : r.*narrow; }
};

template <class R, std::size_t N>
void CheckRanges(const R& record, const FieldRange<R> (&table)[N], const std::string& where) {
    for (const FieldRange<R>& f : table) {
        const int value = f.Value(record);
        if (value < f.low || value > f.high)
            Fail(where + " " + f.name + " = " + std::to_string(value) + ", expected " +
                 std::to_string(f.low) + ".." + std::to_string(f.high));
    }
}

using C = ChannelRecord;
constexpr FieldRange<C> kChannelRanges[] = {
    {"Number", &C::Number, 1, 203},
    {"Valid", &C::Valid, 1, 1},
    {"ScanSkip", &C::ScanSkip, 0, 1},
    {"StepIndex", &C::StepIndex, 0, 255},
    {"TxInhibit", &C::TxInhibit, 0, 1},
    {"Reverse", &C::Reverse, 0, 1},
    {"Bandwidth", &C::Bandwidth, 0, 3},
    {"TxDcsInverted", &C::TxDcsInverted, 0, 1},
    {"reservedTxBit", &C::reservedTxBit, 0, 1},
    {"PttIdDecode", &C::PttIdDecode, 0, 1},
    {"OffsetDirection", &C::OffsetDirection, 0, 2}, // stored 0 and 1 both read as 0
    {"Power", &C::Power, 0, 2},                     // stored 3 reads as 2
    {"RxDcsInverted", &C::RxDcsInverted, 0, 1},
    {"reservedRxBit", &C::reservedRxBit, 0, 1},
    {"Compander", &C::Compander, 0, 1},
    {"Talkaround", &C::Talkaround, 0, 1},
    {"flagA", &C::flagA, 0, 3},
    {"flagB", &C::flagB, 0, 3},
    {"DtmfMemoryIndex", &C::DtmfMemoryIndex, 0, 15},
    {"SignallingType", &C::SignallingType, 0, 255},
    {"TwoToneIndex", &C::TwoToneIndex, 0, 255},
    {"FiveToneIndex", &C::FiveToneIndex, 0, 255},
    {"BusyLock", &C::BusyLock, 0, 255},
    {"reservedBusyByte", &C::reservedBusyByte, 0, 255},
    {"DtmfPttId", &C::DtmfPttId, 0, 15},
    {"FiveTonePttId", &C::FiveTonePttId, 0, 15},
    {"SquelchMode", &C::SquelchMode, 0, 255},
    {"Scrambler", &C::Scrambler, 0, 255},
};

using O = OptionSettings;
constexpr FieldRange<O> kOptionRanges[] = {
    {"Option1702", &O::Option1702, 0, 255},
    {"Option1703", &O::Option1703, 0, 255},
    {"OptionChannel", &O::OptionChannel, 0, 255},
    {"Option1705", &O::Option1705, 0, 255},
    {"WeatherChannel", &O::WeatherChannel, 0, 255},
    {"Option1707", &O::Option1707, 0, 255},
    {"Option1796", &O::Option1796, 0, 1}, // above 1 reads as 0
    {"Option1709", &O::Option1709, 0, 255},
    {"Option1710", &O::Option1710, 0, 255},
    {"Option1728", &O::Option1728, 0, 255},
    {"ToneBurst", &O::ToneBurst, 0, 255},
    {"Option1712", &O::Option1712, 0, 255},
    {"ExtendedChannels", &O::ExtendedChannels, 0, 255},
    {"DisplayColor", &O::DisplayColor, 0, 255},
    {"Option1714", &O::Option1714, 0, 255},
    {"TailElimination", &O::TailElimination, 0, 3},
    {"Option1730", &O::Option1730, 0, 1},
    {"Option1731", &O::Option1731, 0, 1},
    {"Option1732", &O::Option1732, 0, 1},
    {"Option1718", &O::Option1718, 0, 255},
    {"Option1719", &O::Option1719, 0, 255},
    {"Option1713", &O::Option1713, 0, 255},
    {"PowerOnPasswordEnabled", &O::PowerOnPasswordEnabled, 0, 255},
    {"Option1818", &O::Option1818, 0, 1},
    {"Option1819", &O::Option1819, 0, 1},
};

using D = DtmfSettings;
constexpr FieldRange<D> kDtmfRanges[] = {
    {"ToneTimeIndex", &D::ToneTimeIndex, 0, 255},
    {"SeparatorDigit", &D::SeparatorDigit, 10, 15}, // anything else reads as 14
    {"DecodeResponse", &D::DecodeResponse, 0, 2},   // above 2 reads as 0
    {"PreSendDelay", &D::PreSendDelay, 0, 255},
    {"FirstDigitDelay", &D::FirstDigitDelay, 0, 250}, // above 250 reads as 0
    {"ResetTime", &D::ResetTime, 0, 255},
    {"SideTone", &D::SideTone, 0, 255},
    {"PostSendDelay", &D::PostSendDelay, 0, 255},
    {"PauseTime", &D::PauseTime, 0, 255},
};

constexpr FieldRange<TwoToneSettings> kTwoToneRanges[] = {
    {"DecodeFormat", &TwoToneSettings::DecodeFormat, 0, 14}, // above 14 reads as 0
};
constexpr FieldRange<TwoToneCode> kTwoToneCodeRanges[] = {
    {"EmptyFlag", &TwoToneCode::EmptyFlag, 0, 1},
};

using F = FiveToneSettings;
constexpr FieldRange<F> kFiveToneRanges[] = {
    {"FirstDigitDelay", &F::FirstDigitDelay, 0, 255}, {"PauseTime", &F::PauseTime, 0, 255},
    {"PauseDigit", &F::PauseDigit, 0, 255},           {"SideTone", &F::SideTone, 0, 255},
    {"AniSeparator", &F::AniSeparator, 0, 255},
};
// A digit count beyond what the record holds reads as 0; so does 0xFF in an info code.
constexpr FieldRange<FiveToneCode> kListCodeRanges[] = {
    {"EmptyFlag", &FiveToneCode::EmptyFlag, 0, 1},
    {"DigitCount", &FiveToneCode::DigitCount, 0, 40},
    {"ToneTime", &FiveToneCode::ToneTime, 3, 10}, // anything else reads as 7
};
constexpr FieldRange<FiveToneCode> kPttIdCodeRanges[] = {
    {"DigitCount", &FiveToneCode::DigitCount, 0, 24},
    {"ToneTime", &FiveToneCode::ToneTime, 3, 10},
};
constexpr FieldRange<FiveToneInfoCode> kInfoCodeRanges[] = {
    {"DecodeFunction", &FiveToneInfoCode::DecodeFunction, 0, 254},
    {"DecodeResponse", &FiveToneInfoCode::DecodeResponse, 0, 254},
    {"DigitCount", &FiveToneInfoCode::DigitCount, 0, 12},
};

bool IsDecimal(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDecimal(c) || (c >= 'A' && c <= 'F');
}

// A digit text: its first `count` characters digits of the kind, the rest blanks.
template <std::size_t N>
void CheckDigits(const FixedText<N>& text, int count, bool (*isDigit)(char),
                 const std::string& where) {
    for (std::size_t i = 0; i < N; ++i) {
        const bool ok = static_cast<int>(i) < count ? isDigit(text[i]) : text[i] == ' ';
        if (!ok)
            Fail(where + " \"" + text.Raw() + "\" is not " + std::to_string(count) + " digits");
    }
}

// A tone code is four hexadecimal characters; the decoder turns a first pair FF into 00 and
// 0000 into FFFF, so FF starts only FFFF and 0000 never appears.
void CheckTone(const FixedText<4>& tone, const std::string& where) {
    CheckDigits(tone, 4, IsHex, where);
    const std::string code = tone.Raw();
    if (code == "0000" || (code.starts_with("FF") && code != kToneOff))
        Fail(where + " tone code " + code + " cannot come from the decoder");
}

void CheckChannels(const ChannelTable& table) {
    if (table.ChannelCount < 0 || table.ChannelCount > ChannelTable::kSize)
        Fail("ChannelCount " + std::to_string(table.ChannelCount));
    for (int i = 0; i < table.ChannelCount; ++i) {
        const C& r = table.entries[i];
        const std::string where = "channel entry " + std::to_string(i);
        CheckRanges(r, kChannelRanges, where);
        if (i > 0 && r.Number <= table.entries[i - 1].Number)
            Fail(where + " is out of channel number order");
        CheckDigits(r.RxFrequency, 9, IsDecimal, where + " RxFrequency");
        CheckDigits(r.OffsetFrequency, 9, IsDecimal, where + " OffsetFrequency");
        CheckTone(r.RxTone, where + " RxTone");
        CheckTone(r.TxTone, where + " TxTone");
        if (r.Number <= ChannelTable::kRegularChannels)
            CheckDigits(r.PttIdCode, 5, IsHex, where + " PttIdCode");
    }
}

template <std::size_t N> void CheckDtmfCode(const DtmfCode<N>& code, const std::string& where) {
    if (code.Length < 0 || code.Length > static_cast<int>(N))
        Fail(where + " Length " + std::to_string(code.Length));
    CheckDigits(code.Digits, code.Length, IsHex, where + " Digits");
}

void CheckDtmf(const DtmfSettings& s) {
    CheckRanges(s, kDtmfRanges, "DTMF");
    // Every group byte outside 10..15 reads as "none".
    if (!(s.GroupDigit >= 10 && s.GroupDigit <= 15) && s.GroupDigit != kNoGroupDigit)
        Fail("DTMF GroupDigit " + std::to_string(s.GroupDigit));
    CheckDigits(s.OwnId, 3, IsDecimal, "DTMF OwnId");
    CheckDtmfCode(s.BotCode, "DTMF BotCode");
    CheckDtmfCode(s.EotCode, "DTMF EotCode");
    CheckDtmfCode(s.KillCode, "DTMF KillCode");
    CheckDtmfCode(s.StunCode, "DTMF StunCode");
    for (std::size_t m = 0; m < s.MemoryCodes.size(); ++m)
        CheckDtmfCode(s.MemoryCodes[m], "DTMF memory code " + std::to_string(m));
}

void CheckTones(const TwoToneSettings& two, const FiveToneSettings& five) {
    CheckRanges(two, kTwoToneRanges, "2-Tone");
    for (std::size_t n = 0; n < two.Codes.size(); ++n)
        CheckRanges(two.Codes[n], kTwoToneCodeRanges, "2-Tone code " + std::to_string(n));

    CheckRanges(five, kFiveToneRanges, "5-Tone");
    for (char c : five.OwnId.Stripped())
        if (!IsDecimal(c))
            Fail("5-Tone OwnId \"" + five.OwnId.Raw() + "\" is not decimal");
    const auto checkCode = [](const FiveToneCode& code, const auto& ranges,
                              const std::string& where) {
        CheckRanges(code, ranges, where);
        CheckDigits(code.Digits, code.DigitCount, IsHex, where + " Digits");
    };
    checkCode(five.PttIdBeginCode, kPttIdCodeRanges, "5-Tone PttIdBeginCode");
    checkCode(five.PttIdEndCode, kPttIdCodeRanges, "5-Tone PttIdEndCode");
    for (std::size_t k = 0; k < five.Codes.size(); ++k)
        checkCode(five.Codes[k], kListCodeRanges, "5-Tone code " + std::to_string(k));
    for (std::size_t i = 0; i < five.InfoCodes.size(); ++i) {
        const std::string where = "5-Tone info code " + std::to_string(i);
        CheckRanges(five.InfoCodes[i], kInfoCodeRanges, where);
        CheckDigits(five.InfoCodes[i].Digits, five.InfoCodes[i].DigitCount, IsHex,
                    where + " Digits");
    }
}

void CheckContactBook(const ContactBook& book) {
    for (std::size_t k = 0; k < book.size(); ++k) {
        const std::string code = book[k].Code.Raw();
        const std::size_t digits = code.find_first_not_of("0123456789");
        if (digits != std::string::npos && code.find_first_not_of(' ', digits) != std::string::npos)
            Fail("contact book entry " + std::to_string(k) + " Code \"" + code +
                 "\" is not decimal");
    }
}

void CheckDecodedRanges(const Codeplug& codeplug) {
    CheckChannels(codeplug.channels);
    CheckRanges(codeplug.settings.option, kOptionRanges, "function settings");
    CheckDigits(codeplug.settings.option.toneCode1, 4, IsHex, "function settings toneCode1");
    CheckDigits(codeplug.settings.option.toneCode2, 4, IsHex, "function settings toneCode2");
    CheckDtmf(codeplug.settings.dtmf);
    CheckTones(codeplug.settings.twoTone, codeplug.settings.fiveTone);
    CheckContactBook(codeplug.contactBook);
}

void Decode(Codeplug& codeplug) {
    GetCommData(codeplug.image, codeplug);
}

// The records as the radio can hold them: only channels 1 to 31 and PA, PB and VFO reach it
// (the encoder leaves the occupancy bits of channels 32 to 200 set); "no tone" read from 00 00
// as FFFF is written as FF FF, which reads back as 00FF; and a table without a VFO leaves the
// VFO's bytes zero, which read back as the VFO `emptyVfo`.
void KeepWhatTheRadioHolds(ChannelTable& table, const ChannelRecord& emptyVfo) {
    int kept = 0;
    for (int i = 0; i < table.ChannelCount; ++i) {
        ChannelRecord r = table.entries[i];
        if (r.Number > 31 && r.Number <= ChannelTable::kRegularChannels)
            continue;
        table.entries[kept++] = r;
    }
    if (kept == 0 || table.entries[kept - 1].Number != ChannelTable::kVfoChannel)
        table.entries[kept++] = emptyVfo;
    for (int i = 0; i < kept; ++i)
        for (FixedText<4>* tone : {&table.entries[i].RxTone, &table.entries[i].TxTone})
            if (tone->Raw() == kToneOff)
                tone->Assign("00FF");
    std::fill(table.entries.begin() + kept, table.entries.end(), ChannelRecord{});
    table.ChannelCount = static_cast<std::int16_t>(kept);
}

// The first difference of two records in their file form, or nothing.
template <class Record>
void RequireSameRecord(const Record& expected, const Record& actual, const std::string& where) {
    const std::string a = RecordToBytes(expected);
    const std::string b = RecordToBytes(actual);
    const auto [at, ignored] = std::mismatch(a.begin(), a.end(), b.begin());
    if (at != a.end()) {
        const auto offset = static_cast<std::size_t>(at - a.begin());
        Fail(where + " differs after a round trip at file byte " + std::to_string(offset) +
             ": expected " + fuzz::Hex(static_cast<unsigned char>(a[offset])) + ", got " +
             fuzz::Hex(static_cast<unsigned char>(b[offset])));
    }
}

// Compares what the image stores. The contact book positions and the two reserved channel bits
// are read from the image but never written to it, so they are taken from `expected`.
void RequireSameStoredFields(const Codeplug& expected, Codeplug& actual) {
    for (std::size_t k = 0; k < actual.contactBook.size(); ++k)
        actual.contactBook[k].Index = expected.contactBook[k].Index;
    if (actual.channels.ChannelCount != expected.channels.ChannelCount)
        Fail("the round trip gave " + std::to_string(actual.channels.ChannelCount) +
             " channels instead of " + std::to_string(expected.channels.ChannelCount));
    for (int i = 0; i < expected.channels.ChannelCount; ++i) {
        ChannelRecord& r = actual.channels.entries[i];
        r.reservedTxBit = expected.channels.entries[i].reservedTxBit;
        r.reservedRxBit = expected.channels.entries[i].reservedRxBit;
        RequireSameRecord(expected.channels.entries[i], r,
                          "channel " + std::to_string(expected.channels.entries[i].Number));
    }
    RequireSameRecord(MakeDataRecord(expected, 0), MakeDataRecord(actual, 0), "the data record");
}

void RequireSameImage(const CodeplugImage& expected, const CodeplugImage& actual,
                      const std::string& what) {
    const auto [at, ignored] =
        std::mismatch(expected.bytes.begin(), expected.bytes.end(), actual.bytes.begin());
    if (at != expected.bytes.end()) {
        const auto address = static_cast<std::size_t>(at - expected.bytes.begin());
        Fail(what + " changed address " + std::to_string(address) + ": expected " +
             fuzz::Hex(expected.bytes[address]) + ", got " + fuzz::Hex(actual.bytes[address]));
    }
}

struct Workspace {
    ChannelRecord emptyVfo; // what a freshly initialised image reads as
    Codeplug decoded;
    Codeplug corrected;
    Codeplug kept;
    Codeplug again;
};

} // namespace
} // namespace krv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace krv;
    static const Codeplug kFresh;
    static const auto work = [] {
        auto work = std::make_unique<Workspace>();
        work->decoded = kFresh;
        InitCommData(work->decoded.image);
        Decode(work->decoded);
        fuzz::Require(work->decoded.channels.ChannelCount == 1,
                      "a freshly initialised image does not read as the VFO alone");
        work->emptyVfo = work->decoded.channels.entries[0];
        return work;
    }();

    // The input is the memory from address 0; whatever it leaves out keeps the initial fill.
    Codeplug& decoded = work->decoded;
    decoded = kFresh;
    InitCommData(decoded.image);
    std::memcpy(decoded.image.bytes.data(), data, std::min(size, CodeplugImage::kSize));
    Decode(decoded);
    CheckDecodedRanges(decoded);

    // The corrections a read makes in the image change nothing the records hold, and a
    // corrected image needs no more of them.
    Codeplug& corrected = work->corrected;
    corrected = kFresh;
    corrected.image = decoded.image;
    CorrectReadImage(corrected.image);
    Decode(corrected);
    RequireSameStoredFields(decoded, corrected);
    const CodeplugImage once = corrected.image;
    CorrectReadImage(corrected.image);
    RequireSameImage(once, corrected.image, "correcting a corrected image");

    // Everything decoded must encode without harm; the encoders may tidy the records (the
    // contact book is sorted, the DTMF own ID filled up).
    if (!EncodeRecords(decoded))
        return 0;

    Codeplug& kept = work->kept;
    kept = decoded;
    KeepWhatTheRadioHolds(kept.channels, work->emptyVfo);
    if (!EncodeRecords(kept))
        Fail("the records of a successful encode failed to encode again");

    Codeplug& again = work->again;
    again = kFresh;
    again.image = kept.image;
    Decode(again);
    RequireSameStoredFields(kept, again);

    if (!EncodeRecords(again))
        Fail("the decoded records of an encoded image failed to encode");
    RequireSameImage(kept.image, again.image, "encoding the decoded records");
    return 0;
}
