#pragma once

#include "codeplug/digits.h"
#include "codeplug/dtmf_settings.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace krv {

// The characters a DTMF code box takes (a..d are taken as their capitals) and those of the own
// ID box.
inline constexpr std::string_view kDtmfCharacters = "0123456789ABCD*#";
inline constexpr std::size_t kOwnIdLength = 3;

// The DTMF editor's code boxes by number: M1..M16 are 0..15, then BOT, EOT, kill and stun.
inline constexpr int kDtmfCodeBoxCount = 20;
inline constexpr int kBotCodeBox = 16;
inline constexpr int kKillCodeBox = 18;

// Visits every code with its box number, in box order; `visit(int box, auto& code)`.
template <class Settings, class Visit> void ForEachDtmfCodeBox(Settings& settings, Visit visit) {
    for (int m = 0; m < kBotCodeBox; ++m)
        visit(m, settings.MemoryCodes[static_cast<std::size_t>(m)]);
    visit(kBotCodeBox, settings.BotCode);
    visit(kBotCodeBox + 1, settings.EotCode);
    visit(kKillCodeBox, settings.KillCode);
    visit(kKillCodeBox + 1, settings.StunCode);
}

// A code as its box shows it: the stored digits up to the first NUL and without trailing
// blanks, "E" and "F" shown as "*" and "#", cut to `length` characters (none when negative).
std::string ShownDtmfDigits(std::string_view digits, int length);

template <std::size_t N> std::string ShownDtmfCode(const DtmfCode<N>& code) {
    return ShownDtmfDigits(code.Digits.Raw(), code.Length);
}

// Stores what a code box shows: as many digits as it shows, in stored notation and padded with
// blanks to the field's width.
template <std::size_t N> void StoreDtmfCode(std::string_view shown, DtmfCode<N>& code) {
    const std::string_view digits = shown.substr(0, N);
    code.Length = static_cast<std::int16_t>(digits.size());
    code.Digits.Assign(DtmfToStored(digits));
}

// The own ID box and the composer's peer code box when they lose the focus: the text prefixed
// with "0" up to three characters.
std::string ZeroFilledId(std::string_view typed);
// The own ID as the editor opens it: a stored ID of decimal digits (up to the first NUL, without
// trailing blanks) zero-filled on the left, anything else "000".
std::string ShownOwnId(std::string_view stored);

// The special call composer makes two shapes of code: three digits, the separator and the own ID
// (a call to another radio), or the separator and the own ID. Codes of these shapes follow later
// changes of the own ID and of the separator.

// After the own ID changed from `previous` to `current`: a code of either shape that carries
// `separator` and ends in the previous ID ends in the current one; any other code is returned
// as it is.
std::string CodeAfterOwnIdChange(std::string_view code, std::string_view separator,
                                 std::string_view previous, std::string_view current);
// After the separator changed to `separator`: a code of either shape that ends in `ownId` and
// holds something other than a digit in the separator's place takes the new separator.
std::string CodeAfterSeparatorChange(std::string_view code, std::string_view ownId,
                                     std::string_view separator);

// Whether OK must refuse the kill and stun codes: a kill code equal to a non-empty stun code
// (each up to its first NUL, without trailing blanks).
bool KillCodeEqualsStunCode(std::string_view kill, std::string_view stun);

enum class SpecialCallType { kAni, kPttId };
inline constexpr const char* kSpecialCallTypeNames[] = {"ANI", "PTTID"};

// The code the composer writes: the peer's code zero-filled to three digits, the separator and
// the own ID for ANI; the separator and the own ID for PTT ID.
std::string SpecialCallCode(SpecialCallType type, std::string_view peer, std::string_view separator,
                            std::string_view ownId);

} // namespace krv
