// Loads arbitrary bytes as a contact book file (".cb", 1,792 bytes). A short file is refused
// and leaves the book as it was; a long enough one is read for its first 1,792 bytes, saves back
// to exactly those bytes, sorts and goes to the radio without harm.

#include "codeplug/section_codecs.h"
#include "files/contact_book_file.h"
#include "files/record_bytes.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace krv {
namespace {

using fuzz::Require;

ContactBook StartingBook() {
    ContactBook book;
    ResetContactBook(book);
    book[0].Code.Assign("123");
    book[0].Name.Assign("Start");
    return book;
}

// Sorting only reorders: the same entries, each with its new position as Index.
void RequireSortedCopyOf(const ContactBook& sorted, const ContactBook& loaded) {
    for (std::size_t k = 0; k < sorted.size(); ++k)
        Require(sorted[k].Index == static_cast<int>(k), "sorting left an Index off its position");
    const auto withoutIndex = [](ContactBook book) {
        for (ContactBookEntry& entry : book)
            entry.Index = 0;
        std::sort(book.begin(), book.end(),
                  [](const auto& a, const auto& b) { return RecordToBytes(a) < RecordToBytes(b); });
        return book;
    };
    Require(withoutIndex(sorted) == withoutIndex(loaded), "sorting lost or changed an entry");
}

} // namespace
} // namespace krv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace krv;
    static const ContactBook kStart = StartingBook();
    static const auto codeplug = std::make_unique<Codeplug>();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path path = fuzz::ProcessFolder() / "input.cb";
    fuzz::WriteFile(path, input);

    ContactBook book = kStart;
    const bool loaded = LoadContactBookFile(path, book);
    if (size < kContactBookFileSize) {
        Require(!loaded && book == kStart, "a short contact book file was taken");
        return 0;
    }
    Require(loaded, "a contact book file of full length was refused");
    Require(RecordToBytes(book) == input.substr(0, kContactBookFileSize),
            "the loaded contact book is not the file's bytes");

    const std::filesystem::path copy = fuzz::ProcessFolder() / "copy.cb";
    Require(SaveContactBookFile(copy, book), "saving a loaded contact book failed");
    Require(fuzz::ReadFile(copy) == input.substr(0, kContactBookFileSize),
            "saving a loaded contact book changed its bytes");

    // The contact book encoder sorts the book first.
    codeplug->contactBook = book;
    InitCommData(codeplug->image);
    SetCommDataByDTMFCommuBook(*codeplug);
    RequireSortedCopyOf(codeplug->contactBook, book);
    return 0;
}
