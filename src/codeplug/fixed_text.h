#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace krv {

// What a fixed-length text field holds: trailing blanks removed, then everything from the first
// NUL character on (in that order: a blank before a NUL stays). Plain loops: the fields are short
// and the codecs strip every one they touch.
constexpr std::string_view StripFixedTextView(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    std::size_t nul = 0;
    while (nul < end && text[nul] != '\0')
        ++nul;
    return text.substr(0, nul);
}

// A text field of exactly N single-byte characters, as the records hold it and the data file
// stores it: shorter texts are padded with blanks, longer ones cut. NUL bytes the program puts
// into a text are kept as they are.
template <std::size_t N> class FixedText {
public:
    static constexpr std::size_t kLength = N;

    FixedText() { bytes_.fill(' '); }
    FixedText(std::string_view text) { Assign(text); }

    void Assign(std::string_view text) {
        bytes_.fill(' ');
        std::copy_n(text.begin(), std::min(text.size(), N), bytes_.begin());
    }

    // All N characters, padding included.
    std::string Raw() const { return std::string(bytes_.begin(), bytes_.end()); }

    // The text the field holds (StripFixedTextView).
    std::string Stripped() const { return std::string(StrippedView()); }
    // The same characters without a copy; valid while the field lives.
    std::string_view StrippedView() const {
        return StripFixedTextView(std::string_view(bytes_.data(), N));
    }

    char& operator[](std::size_t i) { return bytes_[i]; }
    char operator[](std::size_t i) const { return bytes_[i]; }
    std::array<char, N>& Bytes() { return bytes_; }
    const std::array<char, N>& Bytes() const { return bytes_; }

    bool operator==(const FixedText&) const = default;

private:
    std::array<char, N> bytes_;
};

} // namespace krv
