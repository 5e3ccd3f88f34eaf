#include "codeplug/dtmf_settings.h"

#include "codeplug/digits.h"
#include "codeplug/list_helpers.h"
#include "codeplug/signalling_bytes.h"

#include <algorithm>
#include <string>

namespace krv {

void ResetDtmfSettings(DtmfSettings& settings) {
    settings = DtmfSettings{};
}

void ResetContactBook(ContactBook& book) {
    for (std::size_t k = 0; k < book.size(); ++k) {
        book[k] = ContactBookEntry{};
        book[k].Index = static_cast<std::int16_t>(k);
    }
}

namespace {

// The code's sort key: blanks become "A", the text is cut at its first NUL and filled up with
// "B" to five characters, so digits sort before codes with blanks and empty codes come last.
// The five characters are read as hexadecimal digits, one that is no hexadecimal digit as 16
// (after every digit), and make one number in base 17.
int SortKey(const FixedText<5>& code) {
    constexpr int kBlankDigit = 0xA;
    constexpr int kFillDigit = 0xB;
    constexpr int kOtherDigit = 16;
    int key = 0;
    bool cut = false;
    for (const char c : code.Bytes()) {
        cut = cut || c == '\0';
        int digit = cut ? kFillDigit : c == ' ' ? kBlankDigit : HexDigitValue(c);
        if (digit < 0)
            digit = kOtherDigit;
        key = key * 17 + digit;
    }
    return key;
}

} // namespace

void SortContactBook(ContactBook& book) {
    std::array<int, kContactBookSize> keys;
    for (std::size_t k = 0; k < book.size(); ++k)
        keys[k] = SortKey(book[k].Code);

    // Entries with equal keys (empty codes, say) end up where this exchange sort puts them; the
    // order must not change with the library's sort. A sorted book (every encode after the
    // first) has nothing to exchange.
    if (!std::is_sorted(keys.begin(), keys.end())) {
        for (std::size_t i = 0; i + 1 < book.size(); ++i) {
            for (std::size_t j = i + 1; j < book.size(); ++j) {
                if (keys[j] < keys[i]) {
                    std::swap(keys[i], keys[j]);
                    std::swap(book[i], book[j]);
                }
            }
        }
    }
    for (std::size_t k = 0; k < book.size(); ++k)
        book[k].Index = static_cast<std::int16_t>(k);
}

} // namespace krv
