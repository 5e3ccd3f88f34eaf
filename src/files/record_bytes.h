#pragma once

#include "codeplug/record_fields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace krv {

// The file form of a record: its fields in order, without padding; 16-bit integers
// little-endian, bytes as one byte, texts as their bytes exactly as held (blanks and NULs
// included).
template <class Record> std::string RecordToBytes(const Record& record) {
    std::string bytes;
    bytes.reserve(FileSizeOf<Record>());
    ForEachField(record, [&](const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::int16_t>) {
            const auto value = static_cast<std::uint16_t>(field);
            bytes.push_back(static_cast<char>(value & 0xFF));
            bytes.push_back(static_cast<char>(value >> 8));
        } else if constexpr (std::is_same_v<Field, std::uint8_t>) {
            bytes.push_back(static_cast<char>(field));
        } else {
            bytes.append(field.Bytes().data(), Field::kLength);
        }
    });
    return bytes;
}

// Fills the record from the first FileSizeOf<Record>() bytes; false, with the record unchanged,
// when fewer bytes are given.
template <class Record> bool RecordFromBytes(std::string_view bytes, Record& record) {
    if (bytes.size() < FileSizeOf<Record>())
        return false;
    std::size_t at = 0;
    auto byteAt = [&](std::size_t offset) { return static_cast<std::uint8_t>(bytes[offset]); };
    ForEachField(record, [&](auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::int16_t>) {
            field = static_cast<std::int16_t>(byteAt(at) | byteAt(at + 1) << 8);
            at += 2;
        } else if constexpr (std::is_same_v<Field, std::uint8_t>) {
            field = byteAt(at);
            at += 1;
        } else {
            bytes.copy(field.Bytes().data(), Field::kLength, at);
            at += Field::kLength;
        }
    });
    return true;
}

} // namespace krv
