// Loads arbitrary bytes as a test data file (".ted", the 16 tuning bytes). A short file is
// refused and leaves the bytes in memory as they were; a longer one gives its first 16 bytes,
// which save back unchanged.

#include "files/test_data_file.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace krv;
    using fuzz::Require;
    constexpr FactoryTestBlock kStart{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path path = fuzz::ProcessFolder() / "input.ted";
    fuzz::WriteFile(path, input);

    FactoryTestBlock block = kStart;
    const bool loaded = LoadTestDataFile(path, block);
    if (size < block.size()) {
        Require(!loaded && block == kStart, "a short test data file was taken");
        return 0;
    }
    Require(loaded && std::equal(block.begin(), block.end(), data),
            "a test data file did not give its first 16 bytes");

    const std::filesystem::path copy = fuzz::ProcessFolder() / "copy.ted";
    Require(SaveTestDataFile(copy, block), "saving test data failed");
    Require(fuzz::ReadFile(copy) == input.substr(0, block.size()),
            "saving test data changed its bytes");
    return 0;
}
