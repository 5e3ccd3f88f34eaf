#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Writes one JSON value to a stream as it is built, indented two blanks a level. Texts are
// UTF-8; quotes, backslashes and control characters are escaped.
class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out)
        : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member of the object being written.
    void Key(std::string_view name);
    void String(std::string_view text);
    void Member(std::string_view name, std::string_view text) {
        Key(name);
        String(text);
    }

    // `text` as a JSON string literal, quotes included.
    static std::string Quoted(std::string_view text);

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::ostream& out_;
    std::vector<bool> hasItems_; // per open object or array
    bool afterKey_ = false;
};

} // namespace krv
