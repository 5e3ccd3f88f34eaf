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
// The key is compared as a hexadecimal number; a character that is no hexadecimal digit sorts
// after every digit.
std::array<int, 5> SortKey(const FixedText<5>& code) {
    std::string text = code.Raw();
    std::replace(text.begin(), text.end(), ' ', 'A');
    text = PadOrCut(StripFixedText(text), 5, 'B');
    std::array<int, 5> key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int value = HexDigitValue(text[i]);
        key[i] = value < 0 ? 16 : value;
    }
    return key;
}

} // namespace

void SortContactBook(ContactBook& book) {
    std::array<std::array<int, 5>, kContactBookSize> keys;
    for (std::size_t k = 0; k < book.size(); ++k)
        keys[k] = SortKey(book[k].Code);

    // Entries with equal keys (empty codes, say) end up where this exchange sort puts them; the
    // order must not change with the library's sort.
    for (std::size_t i = 0; i + 1 < book.size(); ++i) {
        for (std::size_t j = i + 1; j < book.size(); ++j) {
            if (keys[j] < keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(book[i], book[j]);
            }
        }
    }
    for (std::size_t k = 0; k < book.size(); ++k)
        book[k].Index = static_cast<std::int16_t>(k);
}

} // namespace krv
