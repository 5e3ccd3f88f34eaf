/*
 * Writes JSON to a stream piece by piece. Begin and End calls open and close a container through
 * Open and Close, Key writes a member name, and String writes a value. hasItems_ keeps one flag
 * per open container saying whether it has an item yet; BeforeValue uses it to put a comma and a
 * freshly indented line before every item but the first. afterKey_ lets the value after a key stay
 * on the key's line. Calls must nest: every Begin needs its End, and a Key needs a value after it.
 */
#include "json_writer.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace krv {

std::string JsonWriter::Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                quoted += escaped;
            } else {
                quoted += c; // UTF-8 passes as it is
            }
        }
    }
    return quoted + '"';
}

void JsonWriter::NewLine() {
    out_ << '\n' << std::string(2 * hasItems_.size(), ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasItems_.empty())
        return;
    if (hasItems_.back())
        out_ << ',';
    hasItems_.back() = true;
    NewLine();
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ << bracket;
    hasItems_.push_back(false);
}

void JsonWriter::Close(char bracket) {
    const bool hadItems = hasItems_.back();
    hasItems_.pop_back();
    // A container that never received an item closes on its opening line, giving "{}" or "[]".
    if (hadItems)
        NewLine();
    out_ << bracket;
}

void JsonWriter::BeginObject() {
    Open('{');
}

void JsonWriter::EndObject() {
    Close('}');
}

void JsonWriter::BeginArray() {
    Open('[');
}

void JsonWriter::EndArray() {
    Close(']');
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    out_ << Quoted(name) << ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    out_ << Quoted(text);
}

} // namespace krv
