/*
 * Converts five-tone codes between their stored digit field and the text the editor lists, and
 * rewrites codes that carry the own ID. ShowCode sorts a stored code into a data call, a PTT ID,
 * an ANI call or a plain code and builds its shown text. StoreFiveToneCodes goes the other way
 * over every code. CorrectFiveToneCode and ShowPttIdCode bring out-of-range fields back into
 * range. RewriteCodesForOwnId follows an own ID change, and CheckKillStunWake looks at the
 * information codes' decode functions.
 */
#include "editing/five_tone_codes.h"

#include "codeplug/digits.h"
#include "codeplug/list_helpers.h"
#include "editing/five_tone_standards.h"

namespace krv {

namespace {

constexpr std::string_view kSelfId = "SelfID";
constexpr int kDefaultToneTime = 7;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// An ANI call with a separator and the own ID: ID, separator, own ID.
bool HasSeparator(std::string_view stripped) {
    // When this holds, ShowCode and RewriteCodesForOwnId keep the sixth raw character after the
    // five ID digits.
    return !EndsWith(stripped, kSelfId) && (stripped.size() == 11 || stripped.size() == 12);
}

// PTT ID and E2 calls carry the own ID after their two-character head.
void RenewOwnIdCall(std::string& digits, std::string_view ownId) {
    // Only the two-character head is kept: "E2" or "E6" followed by anything becomes that head
    // plus the own ID.
    if (StartsWith(digits, "E2") || StartsWith(digits, "E6"))
        digits = digits.substr(0, 2) + std::string(ownId);
}

} // namespace

std::string Mid5ToneNoE(std::string_view text, int start, int length) {
    std::string result;
    // Positions count from 1, and positions outside the text are skipped. An 'E' anywhere but
    // first is replaced by the character before it, so "12E45" with start 1 and length 5 gives
    // "12245".
    for (int p = start; p < start + length; ++p) {
        if (p < 1 || p > static_cast<int>(text.size()))
            continue;
        char c = text[static_cast<std::size_t>(p - 1)];
        if (c == 'E' && p > 1)
            c = text[static_cast<std::size_t>(p - 2)];
        result += c;
    }
    return result;
}

std::string CodeWithCount(std::string_view digits, int count) {
    std::string code(digits.substr(0, static_cast<std::size_t>(std::max(count, 0))));
    // The digits are cut to the count and padded with 'E' up to it: "123" with count 5 gives
    // "123EE". A count of 0 or less gives "".
    code.resize(static_cast<std::size_t>(std::max(count, 0)), 'E');
    return code;
}

ShownCode ShowCode(const FiveToneCode& code, std::string_view ownId) {
    const std::string raw = code.Digits.Raw();
    const std::string_view t = Trimmed(raw);
    ShownCode shown;
    bool special = false;
    if (t.size() >= 8 && StartsWith(t, "E1")) {
        shown.type = ShownCode::kDataCall;
        shown.code = Mid5ToneNoE(raw, 3, 5);
        // Message pairs start at raw index 8, and index 7 is not read. "E112345", one more
        // character, then "4142" (12 characters) gives two pairs and the message "AB".
        for (std::size_t k = 1; k <= (t.size() - 8) / 2; ++k) {
            const int high = HexDigitValue(raw[2 * k + 6]);
            const int low = HexDigitValue(raw[2 * k + 7]);
            const int character = high * 16 + low;
            // A pair with a negative digit value, or whose value falls outside printable ASCII
            // (32..126), shows '?'.
            shown.message += high >= 0 && low >= 0 && character >= 32 && character < 127
                                 ? static_cast<char>(character)
                                 : '?';
        }
        special = true;
    } else if (t.size() >= 6 && StartsWith(t, "E6")) {
        // A PTT ID shows no code text.
        shown.type = ShownCode::kPttId;
        special = true;
    }
    const std::string s = code.Digits.Stripped();
    // This test runs after the ones above and overrides their type, code and message.
    if (IsSpecialCallCode(s, ownId)) {
        shown.type = ShownCode::kAni;
        shown.code = Mid5ToneNoE(raw, 1, 5);
        shown.message.clear();
        if (HasSeparator(s))
            shown.code += raw[5];
        special = true;
    }
    if (!special)
        shown.code = CodeWithCount(s, code.DigitCount);
    return shown;
}

void CorrectFiveToneCode(FiveToneCode& code) {
    // A count above 40 becomes 0, a standard outside the table becomes the first one, and a tone
    // time outside 3..10 becomes 7.
    if (code.DigitCount > 40)
        code.DigitCount = 0;
    if (code.Standard >= kFiveToneStandardCount)
        code.Standard = 0;
    if (code.ToneTime < 3 || code.ToneTime > 10)
        code.ToneTime = kDefaultToneTime;
}

void StoreFiveToneCodes(FiveToneSettings& settings, std::string_view ownId) {
    for (FiveToneCode& code : settings.Codes) {
        std::string digits = code.Digits.Stripped();
        // A plain code keeps what the list shows and the radio sends: its digits up to the count.
        if (!IsSpecialCallCode(digits, ownId) && !StartsWith(Trimmed(digits), "E"))
            digits = CodeWithCount(digits, code.DigitCount);
        // A code of two characters or fewer is stored as it stands.
        if (digits.size() > 2) {
            RenewOwnIdCall(digits, ownId);
            const std::string u = StripFixedText(digits);
            if (IsSpecialCallCode(u, ownId))
                digits =
                    u.substr(0, u.size() - (EndsWith(u, kSelfId) ? 6 : 5)) + std::string(ownId);
            digits = SpecialCallDisplay(Trimmed(digits), ownId);
        }
        code.Digits.Assign(digits);
        // The count follows the stored text, capped at 40.
        code.DigitCount =
            static_cast<std::uint8_t>(std::min<std::size_t>(Trimmed(digits).size(), 40));
        if (code.EmptyFlag != 0) { // the list shows an empty entry with the first standard
            code.Standard = 0;
            code.ToneTime = kDefaultToneTime;
            code.Name.Assign("");
        }
    }
}

void RewriteCodesForOwnId(FiveToneSettings& settings, std::string_view oldId,
                          std::string_view newId) {
    const auto rewrite = [&](FiveToneCode& code) {
        std::string t(Trimmed(code.Digits.Raw()));
        // Codes of one character or none are left alone.
        if (t.size() <= 1)
            return;
        RenewOwnIdCall(t, newId);
        // Only E2 and E6 codes are written back here. The raw and stripped digits are read after
        // this step, so the ANI test sees the renewed text.
        if (StartsWith(t, "E2") || StartsWith(t, "E6"))
            code.Digits.Assign(t);
        const std::string raw = code.Digits.Raw();
        const std::string s = code.Digits.Stripped();
        if (!IsSpecialCallCode(s, oldId))
            return;
        std::string renewed = Mid5ToneNoE(raw, 1, 5);
        if (HasSeparator(s))
            renewed += raw[5];
        // Built as ShowCode builds it: five digits without 'E', the separator when there is one,
        // then the new ID.
        code.Digits.Assign(renewed + std::string(newId));
    };
    for (FiveToneCode& code : settings.Codes)
        rewrite(code);
    rewrite(settings.PttIdBeginCode);
    rewrite(settings.PttIdEndCode);
}

std::string InfoCodeDigits(const FiveToneInfoCode& code) {
    // At most 12 characters, and no more than DigitCount.
    return code.Digits.Raw().substr(0, std::min<std::size_t>(code.DigitCount, 12));
}

KillStunWakeCheck CheckKillStunWake(const FiveToneSettings& settings) {
    constexpr int kKill = 3, kStun = 4, kWake = 5;
    KillStunWakeCheck check;
    bool killOrStun = false, wake = false;
    for (const FiveToneInfoCode& i : settings.InfoCodes) {
        // Both flags are gathered over every information code, before the filter below.
        killOrStun = killOrStun || i.DecodeFunction == kKill || i.DecodeFunction == kStun;
        wake = wake || i.DecodeFunction == kWake;
        if (i.DecodeFunction < kKill || i.DecodeFunction > kWake)
            continue;
        for (const FiveToneInfoCode& j : settings.InfoCodes)
            if (j.DecodeFunction != i.DecodeFunction && InfoCodeDigits(j) == InfoCodeDigits(i))
                check.conflict = true;
    }
    // Set when some code kills or stuns but none wakes.
    check.missingWake = killOrStun && !wake;
    return check;
}

std::string ShowPttIdCode(FiveToneCode& code) {
    // The same corrections as CorrectFiveToneCode, except that the tone time is left as it is.
    if (code.DigitCount > 40)
        code.DigitCount = 0;
    if (code.Standard >= kFiveToneStandardCount)
        code.Standard = 0;
    return CodeWithCount(Trimmed(code.Digits.Raw()), code.DigitCount);
}

void StorePttIdCode(FiveToneCode& code, std::string_view shown, std::string_view ownId,
                    int standard, int durationPosition) {
    const std::string digits = SpecialCallDisplay(shown, ownId);
    code.DigitCount = static_cast<std::uint8_t>(std::min<std::size_t>(digits.size(), 40));
    code.Digits.Assign(digits);
    code.Standard = static_cast<std::uint8_t>(std::max(standard, 0));
    // Duration position 0 stores 3 and position 7 stores 10, which matches the 3..10 range that
    // CorrectFiveToneCode accepts.
    code.ToneTime = static_cast<std::uint8_t>(std::max(durationPosition, 0) + 3);
}

} // namespace krv
