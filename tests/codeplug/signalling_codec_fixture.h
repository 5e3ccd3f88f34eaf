#pragma once

#include "codeplug/bulk_codec.h"
#include "codeplug/change_marks.h"
#include "codeplug/codeplug.h"
#include "codeplug/record_fields.h"
#include "codeplug/section_codecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace krv::test {

// A codeplug on a freshly initialised image.
class SignallingCodecTest : public ::testing::Test {
protected:
    void SetUp() override { InitCommData(codeplug.image); }

    std::vector<int> Bytes(int start, int length) const {
        std::vector<int> bytes;
        for (int i = 0; i < length; ++i)
            bytes.push_back(codeplug.image.At(start + i));
        return bytes;
    }
    void PutBytes(int start, const std::vector<int>& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            codeplug.image.Put(start + static_cast<int>(i), static_cast<std::uint8_t>(bytes[i]));
    }

    // The blocks the encoders of `sections` marked written, by number.
    std::vector<int> MarkedBlocks(CodecSections sections) const {
        std::vector<int> blocks;
        for (int b = 0; b < kMarkedBlockCount; ++b) {
            if (codeplug.image.written.WrittenBy(b, sections))
                blocks.push_back(b);
        }
        return blocks;
    }

    Codeplug codeplug;
};

// A record as the data file writes it: 16-bit integers little-endian, bytes and texts as
// they stand.
template <class Record> std::vector<int> FileBytesOf(const Record& record) {
    std::vector<int> bytes;
    ForEachField(record, [&](const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::int16_t>) {
            bytes.push_back(static_cast<std::uint16_t>(field) & 0xFF);
            bytes.push_back(static_cast<std::uint16_t>(field) >> 8);
        } else if constexpr (std::is_same_v<Field, std::uint8_t>) {
            bytes.push_back(field);
        } else {
            for (char c : field.Raw())
                bytes.push_back(static_cast<unsigned char>(c));
        }
    });
    return bytes;
}

// Seeded random values for round trips.
class RandomValues {
public:
    explicit RandomValues(unsigned seed)
        : engine_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Between(0, 255)); }

    std::string Text(int length, std::string_view alphabet) {
        std::string text;
        for (int i = 0; i < length; ++i)
            text += alphabet[Between(0, static_cast<int>(alphabet.size()) - 1)];
        return text;
    }
    std::string HexDigits(int length) { return Text(length, "0123456789ABCDEF"); }
    std::string DecimalDigits(int length) { return Text(length, "0123456789"); }
    // Up to `maxLength` printable characters without blanks, so nothing is lost to padding.
    std::string Name(int maxLength) {
        return Text(Between(0, maxLength), "ABCXYZabcxyz0189!#$%&()*+-./:;<=>?@[]^_{|}");
    }

private:
    std::mt19937 engine_;
};

} // namespace krv::test
