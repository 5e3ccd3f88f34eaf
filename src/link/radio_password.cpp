/*
 * Reads the password the radio keeps in its password block and compares it with an entered one;
 * both sides go through NormalisePassword, so NULs and trailing blanks never decide a match.
 */
#include "link/radio_password.h"

#include "link/link_frames.h"

namespace krv {

namespace {
constexpr std::size_t kPasswordOffset = 12;
constexpr std::size_t kPasswordLength = 4;
} // namespace

std::string NormalisePassword(std::string_view text) {
    // With no NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    const auto last = text.find_last_not_of(' ');
    // All blanks, or empty text, gives npos here and so an empty password; "AB  " becomes "AB".
    return std::string(last == std::string_view::npos ? std::string_view{}
                                                      : text.substr(0, last + 1));
}

std::string RadioPasswordOf(std::span<const std::uint8_t> block) {
    std::string password;
    // A block shorter than 16 bytes gives fewer characters, not an error.
    for (std::size_t i = kPasswordOffset; i < kPasswordOffset + kPasswordLength && i < block.size();
         ++i) {
        if (block[i] == 0x00 || block[i] == 0xFF)
            break;
        password.push_back(static_cast<char>(block[i]));
    }
    return NormalisePassword(password);
}

bool PasswordMatches(std::span<const std::uint8_t> reply, std::string_view RadioPassword) {
    return RadioPasswordOf(DataFrameBytes(reply)) == NormalisePassword(RadioPassword);
}

} // namespace krv
