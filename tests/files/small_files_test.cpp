/*
 * Checks two fixed-size binary files and the conversion between record text bytes and shown text:
 * a contact book of 14-byte entries, a 16-byte factory test block, and blank-padded record
 * strings. Each file test saves through a TempFolder, reads or tampers with the raw bytes with
 * Read and Write, then loads them back. A failed load must leave its target as it was, and bytes
 * past the expected length are ignored.
 */
#include "app/temp_folder.h"
#include "files/contact_book_file.h"
#include "files/display_text.h"
#include "files/test_data_file.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

// Two entries that stand out: entry 5 with a positive index and four-byte code and name, and entry
// 127 with a negative index so the sign bytes of the last record show.
ContactBook SampleBook() {
    ContactBook book;
    ResetContactBook(book);
    book[5].Index = 5;
    book[5].Code.Assign(std::string("123\0", 4));
    book[5].Name.Assign(std::string("BOB\0", 4));
    book[127].Index = -2;
    return book;
}

TEST(ContactBookFileTest, WritesFourteenBytesPerEntryAndReadsThemBack) {
    TempFolder folder;
    const ContactBook book = SampleBook();
    ASSERT_TRUE(SaveContactBookFile(folder.Path() / "a.cb", book));
    const std::string bytes = folder.Read("a.cb");
    // 128 entries of 14 bytes each: 128 × 14 = 1792.
    ASSERT_EQ(bytes.size(), 1792u);
    // Entry 5 starts at 5 × 14 = 70: a little-endian index (05 00), then a five-byte code and a
    // seven-byte name, each holding the assigned bytes followed by blank padding.
    EXPECT_EQ(bytes.substr(70, 14), std::string("\x05\x00"
                                                "123\0 "
                                                "BOB\0   ",
                                                14));
    // Entry 127 starts at 127 × 14 = 1778; index -2 is stored low byte first in two's complement,
    // FE FF.
    EXPECT_EQ(bytes.substr(1778, 2), "\xFE\xFF");

    ContactBook read;
    ASSERT_TRUE(LoadContactBookFile(folder.Path() / "a.cb", read));
    EXPECT_EQ(read, book);
}

TEST(ContactBookFileTest, ShortOrMissingFilesChangeNothing) {
    TempFolder folder;
    const ContactBook book = SampleBook();
    ASSERT_TRUE(SaveContactBookFile(folder.Path() / "a.cb", book));
    // One byte short of a full book, so a loader that needs all 1792 bytes must refuse it.
    folder.Write("short.cb", folder.Read("a.cb").substr(0, 1791));
    folder.Write("empty.cb", "");
    for (const char* name : {"short.cb", "empty.cb", "missing.cb"}) {
        ContactBook kept = book;
        EXPECT_FALSE(LoadContactBookFile(folder.Path() / name, kept)) << name;
        EXPECT_EQ(kept, book) << name;
    }
    // A failed load must not create the file it looked for.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing.cb"));
}

TEST(ContactBookFileTest, ALongerFileIsReadForItsFirstEntries) {
    TempFolder folder;
    ASSERT_TRUE(SaveContactBookFile(folder.Path() / "a.cb", SampleBook()));
    // Extra bytes after the 1792 expected ones are not an error and are not read into the book.
    folder.Write("long.cb", folder.Read("a.cb") + "trailing");
    ContactBook read;
    ASSERT_TRUE(LoadContactBookFile(folder.Path() / "long.cb", read));
    EXPECT_EQ(read, SampleBook());
}

TEST(TestDataFileTest, SixteenBytesRoundTrip) {
    TempFolder folder;
    FactoryTestBlock block;
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>(0x11 * i);
    ASSERT_TRUE(SaveTestDataFile(folder.Path() / "t.ted", block));
    EXPECT_EQ(folder.Read("t.ted").size(), 16u);

    FactoryTestBlock read{};
    ASSERT_TRUE(LoadTestDataFile(folder.Path() / "t.ted", read));
    EXPECT_EQ(read, block);

    folder.Write("long.ted", folder.Read("t.ted") + "xyz");
    read = {};
    ASSERT_TRUE(LoadTestDataFile(folder.Path() / "long.ted", read));
    EXPECT_EQ(read, block);
}

TEST(TestDataFileTest, ShortOrMissingFilesChangeNothing) {
    TempFolder folder;
    // One byte short of the 16 the block needs.
    folder.Write("short.ted", std::string(15, 'x'));
    FactoryTestBlock block{};
    block[3] = 9;
    for (const char* name : {"short.ted", "missing.ted"}) {
        FactoryTestBlock kept = block;
        EXPECT_FALSE(LoadTestDataFile(folder.Path() / name, kept)) << name;
        EXPECT_EQ(kept, block) << name;
    }
    // Saving into a folder that does not exist reports failure.
    EXPECT_FALSE(SaveTestDataFile(folder.Path() / "no" / "t.ted", block));
}

TEST(DisplayTextTest, RecordBytesBecomeTextAndBack) {
    // Trailing blanks are dropped, a NUL ends the text, leading and inner blanks stay, and each
    // byte above 0x7F becomes the character of the same value in UTF-8 (0xE9 gives C3 A9); the way
    // back returns only the significant bytes, with no padding.
    const struct {
        std::string bytes;       // as the record holds them
        std::string text;        // as shown
        std::string significant; // what typing the shown text gives back
    } cases[] = {
        {"AB     ", "AB", "AB"},      {std::string("AB\0XY  ", 7), "AB", "AB"},
        {" A B   ", " A B", " A B"},  {"caf\xE9   ", "caf\xC3\xA9", "caf\xE9"},
        {"\xFF", "\xC3\xBF", "\xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordTextForDisplay(c.bytes), c.text);
        EXPECT_EQ(DisplayTextForRecord(c.text), c.significant);
    }
    // The three-byte UTF-8 character has no one-byte form, so it becomes a single question mark
    // while the plain A passes through.
    EXPECT_EQ(DisplayTextForRecord("A\xE4\xB8\xAD"), "A?"); // beyond one byte
}

} // namespace
} // namespace krv::test
