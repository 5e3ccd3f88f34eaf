#pragma once

#include "app/temp_folder.h"
#include "codeplug/conversion_fixture.h"
#include "files/data_document.h"
#include "files/new_data.h"

#include <cstdint>
#include <random>
#include <string>

namespace krv::test {

// The records, their document and a temporary folder, starting as new data of band 49 with no
// initial data files.
struct DataFixture : ConversionFixture {
    DataFixture() { NewData(Context(), folder.Path() / "Init"); }

    DataContext Context() { return {codeplug, app, document, messages}; }

    // Random contents for every field of the record, from a fixed seed so a failure repeats.
    template <class Record> static void Randomise(Record& record, std::mt19937& random) {
        ForEachField(record, [&](auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, std::int16_t>)
                field = static_cast<std::int16_t>(random());
            else if constexpr (std::is_same_v<Field, std::uint8_t>)
                field = static_cast<std::uint8_t>(random());
            else
                for (char& c : field.Bytes())
                    c = static_cast<char>(random());
        });
    }

    TempFolder folder;
    Codeplug codeplug;
    DataDocument document;
};

} // namespace krv::test
