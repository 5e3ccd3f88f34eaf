/*
 * Converts the power-on message between its stored text and seven one-character boxes, and gives a
 * typed password the form it is stored in.
 */
#include "editing/power_on_texts.h"

#include "codeplug/list_helpers.h"

namespace krv {

namespace {

constexpr std::size_t kPasswordLength = 6;

} // namespace

PowerOnMessageBoxes MessageBoxesOf(std::string_view stored) {
    std::string message = StripFixedText(stored);
    // A longer message is cut to seven characters and a shorter one is padded with blanks, so
    // every box has a character to read.
    message.resize(kPowerOnMessageLength, ' ');
    PowerOnMessageBoxes boxes;
    for (std::size_t k = 0; k < kPowerOnMessageLength; ++k)
        boxes[k] = message[k] == ' ' ? std::string() : message.substr(k, 1);
    return boxes;
}

std::string MessageOfBoxes(const PowerOnMessageBoxes& boxes) {
    std::string message;
    // Only a box's first character is kept.
    for (const std::string& box : boxes)
        message.push_back(box.empty() ? ' ' : box.front());
    return message;
}

std::string StoredPowerOnPassword(std::string typed) {
    // Six or more characters get no terminator.
    if (typed.size() < kPasswordLength)
        typed.push_back('\0');
    return typed;
}

} // namespace krv
