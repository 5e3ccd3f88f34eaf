// Reading and writing comma- and tab-separated text: line endings, byte order mark, quoting,
// comment and blank lines, and the line each record starts on.

#include "editing/delimited_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv {
namespace {

using Fields = std::vector<std::string>;

struct Expected {
    int line;
    Fields fields;
};

// The ASSERT on the count stops before any record is indexed. Every record is also required to
// have no unclosed quote.
void ExpectRecords(const std::vector<DelimitedRecord>& records, const std::vector<Expected>& want,
                   const std::string& what) {
    ASSERT_EQ(records.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(records[i].line, want[i].line) << what << ", record " << i;
        EXPECT_EQ(records[i].fields, want[i].fields) << what << ", record " << i;
        EXPECT_FALSE(records[i].unclosedQuote) << what << ", record " << i;
    }
}

TEST(DelimitedText, ReadsRecordsWithTheLineEachStartsOn) {
    const struct {
        const char* what;
        std::string text;
        char delimiter;
        std::vector<Expected> records;
    } cases[] = {
        {"CR LF", "a,b\r\nc,d\r\n", ',', {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"LF without a last line break", "a,b\nc,d", ',', {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        {"CR alone", "a\rb\r", ',', {{1, {"a"}}, {2, {"b"}}}},
        {"byte order mark",
         "\xEF\xBB\xBFLocation,Name\n1,X\n",
         ',',
         {{1, {"Location", "Name"}}, {2, {"1", "X"}}}},
        {"empty fields", ",a,,\n", ',', {{1, {"", "a", "", ""}}}},
        {"quoted delimiter and doubled quotes",
         "\"a,b\",\"say \"\"hi\"\"\",\"\"\n",
         ',',
         {{1, {"a,b", "say \"hi\"", ""}}}},
        {"line break inside quotes counts lines",
         "\"x\r\ny\",1\n2,3\n",
         ',',
         {{1, {"x\r\ny", "1"}}, {3, {"2", "3"}}}},
        {"comment and blank lines",
         "# layout\n\na,b\n  \n#x,y\n,\nc,d\n",
         ',',
         {{3, {"a", "b"}}, {7, {"c", "d"}}}},
        {"tabs", "a\tb,c\t\"d\te\"\r\n", '\t', {{1, {"a", "b,c", "d\te"}}}},
        {"quote inside a field is kept", "ab\"c,d\n", ',', {{1, {"ab\"c", "d"}}}},
    };
    for (const auto& c : cases)
        ExpectRecords(ReadDelimitedText(c.text, c.delimiter), c.records, c.what);
}

TEST(DelimitedText, MarksAQuoteThatIsNeverClosed) {
    const auto records = ReadDelimitedText("a,b\n1,\"open\n2,3\n", ',');
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0].unclosedQuote);
    EXPECT_TRUE(records[1].unclosedQuote);
    EXPECT_EQ(records[1].line, 2);
}

// Every line ends in CR LF. A field gets quotes only when it holds the delimiter, a quote, a
// leading blank or a line break, and quotes inside are doubled.
TEST(DelimitedText, WritesQuotesOnlyWhereAFieldNeedsThem) {
    const struct {
        Fields fields;
        char delimiter;
        std::string line;
    } cases[] = {
        {{"1", "SITE A", "", "462.562500"}, ',', "1,SITE A,,462.562500\r\n"},
        {{"a,b", "say \"hi\"", " x"}, ',', "\"a,b\",\"say \"\"hi\"\"\",\" x\"\r\n"},
        {{"a,b", "c\td"}, '\t', "a,b\t\"c\td\"\r\n"},
        {{"two\nlines"}, ',', "\"two\nlines\"\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DelimitedLine(c.fields, c.delimiter), c.line);
        // Reading each written line back must give the same fields.
        const auto back = ReadDelimitedText(c.line, c.delimiter);
        ASSERT_EQ(back.size(), 1u) << c.line;
        EXPECT_EQ(back[0].fields, c.fields) << c.line;
    }
}

// The delimiter is a tab when the first line that is neither a comment nor blank holds one, and a
// comma otherwise. A byte order mark is skipped, and empty text gives a comma.
TEST(DelimitedText, GuessesTheDelimiterFromTheFirstRecordLine) {
    EXPECT_EQ(GuessDelimiter("Location\tName\r\n1\tA\r\n"), '\t');
    EXPECT_EQ(GuessDelimiter("# a\tcomment\n\nLocation,Name\n"), ',');
    EXPECT_EQ(GuessDelimiter("\xEF\xBB\xBF"
                             "1\t2"),
              '\t');
    EXPECT_EQ(GuessDelimiter(""), ',');
}

} // namespace
} // namespace krv
