/*
 * Loads and saves a contact book as its raw record bytes, using the shared file reader, record
 * codec and all-or-nothing writer.
 */
#include "files/contact_book_file.h"

#include "app/atomic_file.h"
#include "files/file_bytes.h"
#include "files/record_bytes.h"

namespace krv {

// Stops the build when the record layout and the file size disagree.
static_assert(FileSizeOf<ContactBook>() == kContactBookFileSize);

bool LoadContactBookFile(const std::filesystem::path& path, ContactBook& book) {
    const auto bytes = ReadFileBytes(path, kContactBookFileSize);
    return bytes && RecordFromBytes(*bytes, book);
}

bool SaveContactBookFile(const std::filesystem::path& path, const ContactBook& book) {
    return WriteFileAtomically(path, RecordToBytes(book));
}

} // namespace krv
