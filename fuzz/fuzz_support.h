#pragma once

// What the fuzz targets share: a scratch folder of their own, file helpers, a message sink that
// keeps what it is shown, and the way an invariant failure stops the run.

#include "app/message_sink.h"
#include "codeplug/bulk_codec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace krv::fuzz {

// A folder of this process's own, made on first use and removed when the process ends normally:
// in memory (/dev/shm) where the system has it, since every save flushes its files to the disk
// and would otherwise take most of each input's time; else under the system's temporary folder.
inline const std::filesystem::path& ProcessFolder() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            std::error_code error;
            const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm", error)
                                                     ? std::filesystem::path("/dev/shm")
                                                     : std::filesystem::temp_directory_path();
            std::string pattern = (parent / "krv-fuzz-XXXXXX").string();
            if (!mkdtemp(pattern.data())) {
                std::perror("mkdtemp");
                std::abort();
            }
            path = pattern;
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::perror(path.c_str());
        std::abort();
    }
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Stops the run: libFuzzer reports the crash and keeps the input that led here.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "invariant failed: %s\n", what.c_str());
    std::abort();
}

inline void Require(bool holds, const char* what) {
    if (!holds)
        Fail(what);
}

class KeepingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Encodes the records into a freshly initialised image, as a write to the radio does; false when
// an encoder refused them, which it may only do naming itself and its section.
inline bool EncodeRecords(Codeplug& codeplug) {
    InitCommData(codeplug.image);
    const EncodeOutcome outcome = SetCommData(codeplug);
    if (outcome.Succeeded())
        return true;
    const auto named = [&](const EncoderStep& step) {
        return step.name == outcome.failure->encoder && step.section == outcome.failure->section;
    };
    if (std::none_of(EncoderOrder().begin(), EncoderOrder().end(), named) ||
        EncodeFailureText(*outcome.failure) != std::string(outcome.failure->encoder) + "Error")
        Fail("the encode failed without naming its encoder");
    return false;
}

// A byte as two hexadecimal characters, for messages.
inline std::string Hex(unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 15]};
}

} // namespace krv::fuzz
