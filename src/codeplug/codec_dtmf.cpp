/*
 * Encodes and decodes the DTMF settings block and the DTMF contact book, moving values between a
 * Codeplug's records and its image. Each encoder writes fields at fixed addresses, replaces
 * out-of-range values with defaults, and marks its address ranges in image.written under its own
 * section. Each decoder reads the same addresses and applies the same range checks.
 * ForEachDtmfCode gives both directions one list of code slots, so they walk the BOT, EOT, kill,
 * stun and memory codes in the same order at the same addresses.
 */
#include "codeplug/address_map.h"
#include "codeplug/image_fields.h"
#include "codeplug/list_helpers.h"
#include "codeplug/number_text.h"
#include "codeplug/section_codecs.h"
#include "codeplug/signalling_bytes.h"

#include <algorithm>

namespace krv {

namespace {

// DTMF settings bytes at 736..767.
constexpr int kSeparatorDigitAt = 736;
constexpr int kGroupDigitAt = 737;
constexpr int kDecodeResponseAt = 738;
constexpr int kPreSendDelayAt = 739;
constexpr int kFirstDigitDelayAt = 740;
constexpr int kResetTimeAt = 741;
// PutOwnId stores c - '0' in each byte, so "123" becomes the bytes 1, 2, 3.
constexpr int kOwnIdAt = 743; // three bytes, one decimal digit each
constexpr int kOwnIdLength = 3;
constexpr int kSideToneAt = 749;
constexpr int kPostSendDelayAt = 750;
constexpr int kPauseTimeAt = 751;

// Separator value used whenever the record or the image holds something outside 10..15.
constexpr int kDefaultSeparatorDigit = 14;
// Larger decode responses and first-digit delays are written and read as 0; a delay of 250 is
// kept, 251 becomes 0.
constexpr int kMaxDecodeResponse = 2;
constexpr int kMaxFirstDigitDelay = 250;

// The six values 10..15 are the only ones the separator and group digit bytes keep.
bool IsDtmfSignalDigit(int value) {
    return value >= 10 && value <= 15;
}

// Where one code lives: its packed digits and its length byte.
struct CodeSlot {
    int digitsAt;
    int lengthAt;
};

// Memory code m counts from 0; ForEachDtmfCode puts its length byte 12 bytes past this address.
int MemoryCodeAt(int m) {
    return address::EntryAddress(address::kDtmfMemoryCodes, address::kDtmfMemoryCodeSize, m);
}

// Visits every code with its slot, in the order the encoder writes them.
template <class Settings, class Visit> void ForEachDtmfCode(Settings& s, Visit visit) {
    // BOT and EOT have their length bytes 12 past their digits, kill and stun 7 past.
    visit(s.BotCode, CodeSlot{832, 844});
    visit(s.EotCode, CodeSlot{848, 860});
    visit(s.KillCode, CodeSlot{752, 759});
    visit(s.StunCode, CodeSlot{760, 767});
    for (int m = 0; m < address::kDtmfMemoryCodeCount; ++m)
        visit(s.MemoryCodes[m], CodeSlot{MemoryCodeAt(m), MemoryCodeAt(m) + 12});
}

// A length above what the field holds counts as an empty code.
template <std::size_t N> int StoredLength(int length) {
    // A length of exactly N is kept; with N = 7, a length of 8 becomes 0.
    return length > static_cast<int>(N) ? 0 : length;
}

template <std::size_t N>
void PutDtmfCode(CodeplugImage& image, const DtmfCode<N>& code, CodeSlot slot) {
    // The encoder applies the same cap. PadOrCut makes the digits exactly n long. PutPackedDigits
    // fills the rest of the N-digit field with '0'.
    const int n = StoredLength<N>(code.Length);
    PutByte(image, slot.lengthAt, n);
    const std::string digits = PadOrCut(code.Digits.StrippedView(), n, '0');
    PutPackedDigits(image, slot.digitsAt, digits, N, '0');
}

template <std::size_t N>
void GetDtmfCode(const CodeplugImage& image, DtmfCode<N>& code, CodeSlot slot) {
    // The length byte decides how many packed digits are read back; digits past it in the field
    // are ignored.
    const int n = StoredLength<N>(image.At(slot.lengthAt));
    code.Length = static_cast<std::int16_t>(n);
    code.Digits.Assign(GetPackedDigits(image, slot.digitsAt, n));
}

// Needs at least one character, each '0'..'9'.
bool IsDecimalDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The own ID as it is written: a numeric ID filled up with "0" on the right to three digits,
// anything else "000".
std::string OwnIdToWrite(const FixedText<kOwnIdLength>& ownId) {
    // "5" grows to "50" and then "500"; a text that IsNumeric rejects becomes "000".
    std::string t = StripFixedText(ownId.Raw());
    if (!IsNumeric(t))
        return "000";
    while (StripFixedText(t).size() <= 2)
        t += '0';
    return t;
}

// A missing position is checked as a blank and throws EncodeError. Bytes for earlier positions are
// already written by then.
void PutOwnId(CodeplugImage& image, std::string_view id) {
    for (int i = 0; i < kOwnIdLength; ++i) {
        const char c = i < static_cast<int>(id.size()) ? id[i] : ' ';
        if (c < '0' || c > '9')
            throw EncodeError("own ID \"" + std::string(id) + "\" is not decimal");
        image.Put(kOwnIdAt + i, static_cast<std::uint8_t>(c - '0'));
    }
}

// One byte above 9 replaces the whole ID with "000" instead of keeping the digits read so far.
std::string GetOwnId(const CodeplugImage& image) {
    std::string id;
    for (int i = 0; i < kOwnIdLength; ++i) {
        const std::uint8_t digit = image.At(kOwnIdAt + i);
        if (digit > 9)
            return "000";
        id += static_cast<char>('0' + digit);
    }
    return id;
}

} // namespace

void SetCommDataByDTMF(Codeplug& codeplug) {
    DtmfSettings& s = codeplug.settings.dtmf;
    CodeplugImage& image = codeplug.image;

    // The separator falls back to 14 and the group digit to kNoGroupDigit when outside 10..15; the
    // decoder runs the same tests.
    PutByte(image, kSeparatorDigitAt,
            IsDtmfSignalDigit(s.SeparatorDigit) ? s.SeparatorDigit : kDefaultSeparatorDigit);
    PutByte(image, kGroupDigitAt, IsDtmfSignalDigit(s.GroupDigit) ? s.GroupDigit : kNoGroupDigit);
    PutByte(image, kDecodeResponseAt, s.DecodeResponse > kMaxDecodeResponse ? 0 : s.DecodeResponse);
    PutByte(image, kPreSendDelayAt, s.PreSendDelay);
    PutByte(image, kFirstDigitDelayAt,
            s.FirstDigitDelay > kMaxFirstDigitDelay ? 0 : s.FirstDigitDelay);
    PutByte(image, kResetTimeAt, s.ResetTime);

    // The corrected own ID also goes back into the record.
    s.OwnId.Assign(OwnIdToWrite(s.OwnId));
    // Taken from the record after Assign, so the image holds exactly what the record now holds.
    PutOwnId(image, StripFixedText(s.OwnId.Raw()));

    PutByte(image, kSideToneAt, s.SideTone);
    PutByte(image, kPostSendDelayAt, s.PostSendDelay);
    PutByte(image, kPauseTimeAt, s.PauseTime);

    // Writes BOT, EOT, kill, stun and then each memory code, every length byte before its digits.
    ForEachDtmfCode(s, [&](const auto& code, CodeSlot slot) { PutDtmfCode(image, code, slot); });

    // Whole ranges are marked, including bytes no field writes, so these blocks count as written
    // even where nothing changed.
    for (const AddressRange& range :
         {address::kDtmfSettings, address::kDtmfBotEot, address::kDtmfMemoryCodes})
        image.written.Mark(CodecSection::Dtmf, range.start, range.length);
}

void GetCommDataByDTMF(const CodeplugImage& image, Codeplug& codeplug) {
    DtmfSettings& s = codeplug.settings.dtmf;

    // Each value passes the encoder's check, so an out-of-range byte decodes to the default the
    // encoder would write.
    const int separator = image.At(kSeparatorDigitAt);
    s.SeparatorDigit = static_cast<std::int16_t>(
        IsDtmfSignalDigit(separator) ? separator : kDefaultSeparatorDigit);
    // Every byte outside 10..15, the 255 written for "none" included, reads as "none".
    const int group = image.At(kGroupDigitAt);
    s.GroupDigit = static_cast<std::int16_t>(IsDtmfSignalDigit(group) ? group : kNoGroupDigit);

    const int response = image.At(kDecodeResponseAt);
    s.DecodeResponse = static_cast<std::int16_t>(response > kMaxDecodeResponse ? 0 : response);
    // These five bytes are copied unchecked, matching the encoder, which writes them unchecked.
    s.PreSendDelay = image.At(kPreSendDelayAt);
    const int firstDelay = image.At(kFirstDigitDelayAt);
    s.FirstDigitDelay =
        static_cast<std::int16_t>(firstDelay > kMaxFirstDigitDelay ? 0 : firstDelay);
    s.ResetTime = image.At(kResetTimeAt);

    s.OwnId.Assign(GetOwnId(image));

    s.SideTone = image.At(kSideToneAt);
    s.PostSendDelay = image.At(kPostSendDelayAt);
    s.PauseTime = image.At(kPauseTimeAt);

    ForEachDtmfCode(s, [&](auto& code, CodeSlot slot) { GetDtmfCode(image, code, slot); });
}

void SetCommDataByDTMFCommuBook(Codeplug& codeplug) {
    // Sorts the records in place first, so after encoding, image slot k holds contact book record
    // k.
    SortContactBook(codeplug.contactBook);
    CodeplugImage& image = codeplug.image;

    for (int k = 0; k < address::kContactBookCount; ++k) {
        const ContactBookEntry& entry = codeplug.contactBook[k];

        // Only decimal digits go to the radio; any other code is written as no code.
        const int codeAt =
            address::EntryAddress(address::kContactBookCodes, address::kContactBookCodeSize, k);
        const std::string_view code = entry.Code.StrippedView();
        // An empty code, or one such as "12A", is written as all NUL bytes.
        PutText(image, codeAt, address::kContactBookCodeSize, IsDecimalDigits(code) ? code : "",
                0x00);

        // Seven name bytes; the eighth byte of the slot is left alone.
        const int nameAt =
            address::EntryAddress(address::kContactBookNames, address::kContactBookNameSize, k);
        PutText(image, nameAt, address::kContactBookNameSize - 1, entry.Name.StrippedView(), 0x00);
    }
    // Every entry's code and name slot counts as written, so both tables do.
    for (const AddressRange& table : {address::kContactBookCodes, address::kContactBookNames})
        image.written.Mark(CodecSection::DtmfContactBook, table.start, table.length);
}

void GetCommDataByDTMFCommuBook(const CodeplugImage& image, Codeplug& codeplug) {
    for (int k = 0; k < address::kContactBookCount; ++k) {
        ContactBookEntry& entry = codeplug.contactBook[k];

        const int codeAt =
            address::EntryAddress(address::kContactBookCodes, address::kContactBookCodeSize, k);
        // Bytes are read as ASCII digits up to the first non-digit, so the NUL padding ends the
        // code and a slot starting with a non-digit reads as empty.
        std::string code;
        for (int i = 0; i < address::kContactBookCodeSize; ++i) {
            const std::uint8_t c = image.At(codeAt + i);
            if (c < '0' || c > '9')
                break;
            code += static_cast<char>(c);
        }
        entry.Code.Assign(code);

        const int nameAt =
            address::EntryAddress(address::kContactBookNames, address::kContactBookNameSize, k);
        // Reads all eight slot bytes, including the one the encoder never writes, then strips the
        // text.
        entry.Name.Assign(
            StripFixedTextView(GetText(image, nameAt, address::kContactBookNameSize, {0xFF})));
    }
}

} // namespace krv
