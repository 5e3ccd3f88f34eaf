/*
 * Shows stored DTMF codes and the own ID as the DTMF editor's boxes take them, and keeps codes the
 * special call composer made in step when the own ID or the separator changes. The two shape
 * lengths describe those codes. LastId takes their last three characters and is called only after
 * a size check of seven or four.
 */
#include "editing/dtmf_codes.h"

#include "codeplug/fixed_text.h"

namespace krv {

namespace {

constexpr std::size_t kCallShape = 7; // three digits, separator, own ID
constexpr std::size_t kIdShape = 4;   // separator, own ID

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string_view LastId(std::string_view code) {
    return code.substr(code.size() - kOwnIdLength);
}

} // namespace

std::string ShownDtmfDigits(std::string_view digits, int length) {
    const std::string shown = DtmfToDisplay(StripFixedTextView(digits));
    // A length beyond the text keeps all of it.
    return shown.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

std::string ZeroFilledId(std::string_view typed) {
    std::string id(typed);
    // "7" becomes "007"; a text of three or more characters stays as typed.
    if (id.size() < kOwnIdLength)
        id.insert(0, kOwnIdLength - id.size(), '0');
    return id;
}

std::string ShownOwnId(std::string_view stored) {
    const std::string_view id = StripFixedTextView(stored);
    // A stored "12" opens as "012"; "1A" or an empty ID opens as "000".
    return IsDecimal(id) ? ZeroFilledId(id) : std::string(kOwnIdLength, '0');
}

std::string CodeAfterOwnIdChange(std::string_view code, std::string_view separator,
                                 std::string_view previous, std::string_view current) {
    const std::string sep(separator);
    // With separator "*", previous "123" and current "456", "101*123" becomes "101*456" and "*123"
    // becomes "*456", while "101#123" stays as it is.
    if (code.size() == kCallShape && IsDecimal(code.substr(0, 3)) && IsDecimal(LastId(code)) &&
        code.substr(3, 1) == sep && LastId(code) == previous)
        return std::string(code.substr(0, 4)) + std::string(current);
    if (code.size() == kIdShape && IsDecimal(LastId(code)) && code.substr(0, 1) == sep &&
        LastId(code) == previous)
        return sep + std::string(current);
    return std::string(code);
}

std::string CodeAfterSeparatorChange(std::string_view code, std::string_view ownId,
                                     std::string_view separator) {
    const std::string sep(separator);
    // Any non-digit in the separator's place counts, so with own ID "123" and new separator "*",
    // "101#123" becomes "101*123". A code whose separator is a digit is left as it is.
    if (code.size() == kCallShape && IsDecimal(code.substr(0, 3)) && IsDecimal(LastId(code)) &&
        LastId(code) == ownId && !IsDigit(code[3]))
        return std::string(code.substr(0, 3)) + sep + std::string(LastId(code));
    if (code.size() == kIdShape && IsDecimal(LastId(code)) && LastId(code) == ownId &&
        !IsDigit(code[0]))
        return sep + std::string(LastId(code));
    return std::string(code);
}

bool KillCodeEqualsStunCode(std::string_view kill, std::string_view stun) {
    const std::string_view k = StripFixedTextView(kill);
    // An empty kill code is never refused, even when the stun code is empty too.
    return !k.empty() && k == StripFixedTextView(stun);
}

std::string SpecialCallCode(SpecialCallType type, std::string_view peer, std::string_view separator,
                            std::string_view ownId) {
    const std::string call = std::string(separator) + std::string(ownId);
    // An ANI call to peer "5" with separator "*" and own ID "123" gives "005*123". A PTT ID gives
    // "*123" and ignores the peer.
    return type == SpecialCallType::kAni ? ZeroFilledId(peer) + call : call;
}

} // namespace krv
