#pragma once

#include "codeplug/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace krv {

// The fields of a record in the order the data files write them, as a tuple of member pointers.
// Each record type specialises it beside its declaration:
//     template <> struct RecordFields<ScanSettings> {
//         static constexpr auto kList = std::make_tuple(&ScanSettings::ScanMode, ...);
//     };
// A field may itself be such a record or a std::array of them; it is then written in place.
template <class Record> struct RecordFields;

template <class T>
concept FieldRecord = requires {
    RecordFields<std::remove_cv_t<T>>::kList;
};

template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

// Calls visit(field) for every plain field, in file order, descending into nested records and
// arrays; plain fields are handed over as std::int16_t&, std::uint8_t& or FixedText<N>& (const
// when the record is const).
template <class Field, class Visit> void ForEachField(Field& field, Visit&& visit) {
    if constexpr (FieldRecord<Field>) {
        std::apply([&](auto... member) { (ForEachField(field.*member, visit), ...); },
                   RecordFields<std::remove_cv_t<Field>>::kList);
    } else if constexpr (IsStdArray<std::remove_cv_t<Field>>::value) {
        for (auto& element : field)
            ForEachField(element, visit);
    } else {
        static_assert(
            std::is_same_v<std::remove_cv_t<Field>, std::int16_t> ||
                std::is_same_v<std::remove_cv_t<Field>, std::uint8_t> ||
                requires { std::remove_cv_t<Field>::kLength; },
            "a record field is a 16-bit integer, a byte, a FixedText or a record");
        visit(field);
    }
}

// Bytes a field takes in a file: 16-bit integers 2, single bytes 1, texts their length, records
// and arrays the sum of their parts.
template <class Field> constexpr std::size_t FileSizeOf() {
    if constexpr (FieldRecord<Field>) {
        return std::apply(
            [](auto... member) {
                return (
                    std::size_t{0} + ... +
                    FileSizeOf<std::remove_cvref_t<decltype(std::declval<Field&>().*member)>>());
            },
            RecordFields<Field>::kList);
    } else if constexpr (IsStdArray<Field>::value) {
        return std::tuple_size_v<Field> * FileSizeOf<typename Field::value_type>();
    } else if constexpr (requires { Field::kLength; }) {
        return Field::kLength;
    } else {
        return sizeof(Field);
    }
}

} // namespace krv
