#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace krv {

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

    // Trailing blanks removed, then everything from the first NUL on (in that order: a blank
    // before a NUL stays).
    std::string Stripped() const { return std::string(StrippedView()); }
    // The same characters without a copy; valid while the field lives.
    std::string_view StrippedView() const {
        std::string_view view(bytes_.data(), N);
        view = view.substr(0, view.find_last_not_of(' ') + 1);
        return view.substr(0, view.find('\0'));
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
