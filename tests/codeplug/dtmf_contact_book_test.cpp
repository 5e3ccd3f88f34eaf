/*
 * Tests the DTMF contact book. SortContactBook orders entries by code and renumbers Index.
 * SetCommDataByDTMFCommuBook sorts the program's book in place and then writes codes in 5-byte
 * slots from 6528 and names in 8-byte slots from 7168. GetCommDataByDTMFCommuBook reads both back
 * without touching Index. ResetContactBook gives every entry a NUL-led code and name and numbers
 * it by position.
 */
#include "codeplug/dtmf_settings.h"

#include "codeplug/signalling_codec_fixture.h"

namespace krv {
namespace {

using ContactBookCodecTest = test::SignallingCodecTest;

// A one-character string holding NUL. Every code and name starts with it after ResetContactBook.
const std::string kNul(1, '\0');

// Starts from a reset book and fills the first codes.size() entries. Entry k is named "Nk" so
// tests can follow entries as they move.
ContactBook BookWithCodes(const std::vector<std::string>& codes) {
    ContactBook book;
    ResetContactBook(book);
    for (std::size_t k = 0; k < codes.size(); ++k) {
        book[k].Code.Assign(codes[k]);
        book[k].Name.Assign(std::string("N").append(std::to_string(k)));
    }
    return book;
}

// Raw codes keep their padding, so the expectations include trailing blanks and NULs.
std::vector<std::string> CodesOf(const ContactBook& book, std::size_t count) {
    std::vector<std::string> codes;
    for (std::size_t k = 0; k < count; ++k)
        codes.push_back(book[k].Code.Raw());
    return codes;
}

TEST(SortContactBook, OrdersByCodeWithEmptyEntriesLast) {
    struct Case {
        std::vector<std::string> codes;
        std::vector<std::string> sorted; // the first entries after sorting, as stored
    };
    // Case 1 compares character by character: '1' < '3' < '4'. Case 2 ranks "123" first, since a
    // digit beats the blank that counts as "A", and "12\0" last, since its NUL position counts as
    // "B". In case 3, assigned empty or blank codes are stored as five blanks and sort after every
    // digit code.
    const Case cases[] = {
        {{"300", "12", "45678"}, {"12   ", "300  ", "45678"}},
        // Blanks count as "A" and what follows a NUL as "B": a digit sorts before both.
        {{"12" + kNul, "12", "123"}, {"123  ", "12   ", "12" + kNul + "  "}},
        {{"", "99999", "     ", "00000"}, {"00000", "99999", "     ", "     "}},
    };
    for (const Case& c : cases) {
        ContactBook book = BookWithCodes(c.codes);
        SortContactBook(book);
        EXPECT_EQ(CodesOf(book, c.sorted.size()), c.sorted);
        for (std::size_t k = 0; k < book.size(); ++k)
            EXPECT_EQ(book[k].Index, static_cast<int>(k));
        EXPECT_EQ(book.back().Code.Raw(), kNul + "    "); // untouched empty entries come last
    }
}

TEST(SortContactBook, EntriesMoveWithTheirNames) {
    ContactBook book = BookWithCodes({"300", "12", "45678"});
    SortContactBook(book);
    EXPECT_EQ(book[0].Name.Stripped(), "N1");
    EXPECT_EQ(book[1].Name.Stripped(), "N0");
    EXPECT_EQ(book[2].Name.Stripped(), "N2");
    // Entry 3 was never filled, so its name is still NUL followed by six blanks.
    EXPECT_EQ(book[3].Name.Raw(), kNul + "      ");
}

// Entries with equal codes end up where the exchange sort leaves them, which is not their first
// order; sorting a sorted book again moves nothing.
TEST(SortContactBook, EqualCodesKeepTheExchangeOrder) {
    ContactBook book = BookWithCodes({"7", "5", "7", "5", "7", "3"});
    SortContactBook(book);
    std::vector<std::string> names;
    for (std::size_t k = 0; k < 6; ++k)
        names.push_back(book[k].Name.Stripped());
    // By code the result is 3 (N5), 5 (N3, N1), 7 (N0, N4, N2).
    EXPECT_EQ(names, (std::vector<std::string>{"N5", "N3", "N1", "N0", "N4", "N2"}));

    const ContactBook sorted = book;
    SortContactBook(book);
    EXPECT_EQ(book, sorted);
}

TEST_F(ContactBookCodecTest, RoundTripKeepsTheSortedBook) {
    // Seed 128 gives codes of zero to five decimal digits and seven-character names.
    test::RandomValues random(128);
    ContactBook& book = codeplug.contactBook;
    for (auto& entry : book) {
        entry.Code.Assign(random.DecimalDigits(random.Between(0, 5)));
        entry.Name.Assign(random.Name(7));
    }
    ContactBook sorted = book;
    SortContactBook(sorted);
    SetCommDataByDTMFCommuBook(codeplug);
    EXPECT_EQ(book, sorted); // writing leaves the program's book sorted too

    // The book is reset so the decoded codes and names can only come from the image.
    ResetContactBook(book);
    GetCommDataByDTMFCommuBook(codeplug.image, codeplug);
    for (std::size_t k = 0; k < book.size(); ++k) {
        EXPECT_EQ(book[k].Code.Stripped(), sorted[k].Code.Stripped()) << k;
        EXPECT_EQ(book[k].Name.Stripped(), sorted[k].Name.Stripped()) << k;
        EXPECT_EQ(book[k].Index, static_cast<int>(k));
    }
}

// Codes take five bytes from 6528, with the unused tail written as 0. Names take eight bytes from
// 7168, but only the first seven are written, so 0xAA at 7175 survives. Entry 127, the last code
// slot (6528 + 635), is empty and written as zeros.
TEST_F(ContactBookCodecTest, EntryBytes) {
    ContactBook& book = codeplug.contactBook;
    ResetContactBook(book);
    book[0].Code.Assign("12");
    book[0].Name.Assign("Bob");
    book[1].Code.Assign("1.5"); // not a code the radio can dial
    book[1].Name.Assign("Seven77");
    codeplug.image.Put(7168 + 7, 0xAA); // the eighth name byte is not written
    SetCommDataByDTMFCommuBook(codeplug);

    // Sorted: "12" first, then "1.5" (its "." is no hexadecimal digit), then the empty entries.
    EXPECT_EQ(Bytes(6528, 10), (std::vector<int>{'1', '2', 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(7168, 16), (std::vector<int>{'B', 'o', 'b', 0, 0, 0, 0, 0xAA, 'S', 'e', 'v',
                                                 'e', 'n', '7', '7', 0}));
    EXPECT_EQ(Bytes(6528 + 5 * 127, 5), std::vector<int>(5, 0));
}

// A code stops at the first byte such as 'X' that ends the digits ("12X45" gives "12"). A name
// stops at 0xFF ("Ann") and is cut to seven characters ("LongName" gives "LongNam").
TEST_F(ContactBookCodecTest, DecodingStopsAtNonDigitsAndAtFF) {
    PutBytes(6528, {'1', '2', 'X', '4', '5'});
    PutBytes(6533, {'9', '8', '7', '6', '5'});
    PutBytes(7168, {'A', 'n', 'n', 0xFF, 'x', 'y', 'z', 0});
    PutBytes(7176, {'L', 'o', 'n', 'g', 'N', 'a', 'm', 'e'}); // eight characters: cut to seven
    codeplug.contactBook[0].Index = 42;
    GetCommDataByDTMFCommuBook(codeplug.image, codeplug);
    EXPECT_EQ(codeplug.contactBook[0].Code.Stripped(), "12");
    EXPECT_EQ(codeplug.contactBook[1].Code.Stripped(), "98765");
    EXPECT_EQ(codeplug.contactBook[0].Name.Stripped(), "Ann");
    EXPECT_EQ(codeplug.contactBook[1].Name.Raw(), "LongNam");
    EXPECT_EQ(codeplug.contactBook[0].Index, 42); // positions are the program's own
}

TEST_F(ContactBookCodecTest, FreshImageDecodesToAnEmptyBook) {
    // Entry 5 is filled first, so the checks prove decoding overwrote it.
    codeplug.contactBook[5].Code.Assign("555");
    codeplug.contactBook[5].Name.Assign("Five");
    GetCommDataByDTMFCommuBook(codeplug.image, codeplug);
    for (const auto& entry : codeplug.contactBook) {
        EXPECT_EQ(entry.Code.Stripped(), "");
        EXPECT_EQ(entry.Name.Stripped(), "");
    }
}

TEST_F(ContactBookCodecTest, MarksEveryEntry) {
    SetCommDataByDTMFCommuBook(codeplug);
    std::vector<int> expected;
    // 6528 / 16 = 408 up to 8191 / 16 = 511: every block of both the code and the name areas.
    for (int b = 6528 / 16; b <= (7168 + 1024 - 1) / 16; ++b)
        expected.push_back(b);
    EXPECT_EQ(MarkedBlocks({CodecSection::DtmfContactBook}), expected);
}

// After the reset each Index equals its position. An entry's file form is a two-byte little-endian
// Index (2, 0), five code characters and seven name characters, padded with blanks: 14 bytes.
TEST(ContactBookRecord, DefaultsAndFileLayout) {
    ContactBook book;
    book[3].Code.Assign("123");
    ResetContactBook(book);
    for (std::size_t k = 0; k < book.size(); ++k) {
        EXPECT_EQ(book[k].Index, static_cast<int>(k));
        EXPECT_EQ(book[k].Code.Raw(), kNul + "    ");
        EXPECT_EQ(book[k].Name.Raw(), kNul + "      ");
    }
    book[2].Code.Assign("42");
    book[2].Name.Assign("Ed");
    EXPECT_EQ(test::FileBytesOf(book[2]),
              (std::vector<int>{2, 0, '4', '2', ' ', ' ', ' ', 'E', 'd', ' ', ' ', ' ', ' ', ' '}));
}

} // namespace
} // namespace krv
