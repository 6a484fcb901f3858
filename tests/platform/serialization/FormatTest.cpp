/*
 * Checks how numbers become text, how text becomes numbers and how Format() fills its places. A
 * tab-separated fixture drives the broad comparison, read row by row through ReadRow(); the rest
 * are single cases at the edges of the rules.
 */
#include <fstream>
#include <sstream>

#include "platform/serialization/Format.h"
#include "support/EngineTest.h"

namespace {

// Returns no cells for a blank line or at the end of the file, which ends the caller's loop. An
// empty last cell is dropped, so the last column must be filled.
std::vector<std::string> ReadRow(std::istream& table) {
    std::string line;
    std::getline(table, line);
    std::istringstream row(line);
    std::vector<std::string> cells;
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    return cells;
}

TEST(NumberText, MatchesTheTableOfCases) {
    std::ifstream table(Fixture("number-text.tsv"));
    // The header: from the fourth column on, each heading is itself the format for the cells below
    // it.
    const std::vector<std::string> formats = ReadRow(table);
    ASSERT_GT(formats.size(), 3u);
    for (auto row = ReadRow(table); !row.empty(); row = ReadRow(table)) {
        SCOPED_TRACE(row[0]);
        const double value = ParseDouble(row[0]).value();
        EXPECT_EQ(NumberText(value), row[1]);
        // An empty third cell stands for a value too large for a float.
        EXPECT_EQ(NumberText(float(value)), row[2].empty() ? "Infinity" : row[2]);
        for (size_t i = 3; i < formats.size(); ++i) EXPECT_EQ(NumberText(value, formats[i]), row[i]) << formats[i];
    }
}

TEST(NumberText, CoversIntegersSignsAndLetterFormats) {
    EXPECT_EQ(NumberText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0:00} {0:D3} {0:F1} {1:x2} {2:X}", 7, 10, -1), "07 007 7.0 0a FFFFFFFF");
    // A negative value that rounds to zero loses its sign, and 0.96 rounds up to 1.0 between the
    // literal letters.
    EXPECT_EQ(Format("{0:0.##} {1} {2} {3:x0.0s}", -0.001, -0.0, 0.0001, 0.96f), "0 0 0.0001 x1.0s");
}

TEST(NumberText, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseLong("-2147483649"), -2147483649);
    EXPECT_EQ(ParseDouble("-Infinity"), -INFINITY);
    for (const char* bad : {"", " ", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

enum class Side { Left, Right };

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(Format, FillsPlacesWithAnyKindOfValue) {
    const Named named;
    const Named* const none = nullptr;
    // The double product lies slightly above 30, yet prints as 30.
    EXPECT_EQ(Format("{1} {0} {1} {2:#.##%}", "a", 0.1 * 3 * 100, 0.125f), "30 a 30 12.5%");
    // An enum prints as its number, and a null pointer as nothing.
    EXPECT_EQ(Format("{0} {1} {2} [{3}] {4}", true, Side::Right, &named, none, size_t(3)), "True 1 named [] 3");
    EXPECT_EQ(Format("{0,3}|{0,-3}|{{{0}}}", std::string("x")), "  x|x  |{x}");
}

TEST(Format, LeavesStrayBracesAsTheyAre) {
    for (const char* text : {"{", "}", "{}", "{0", "{1}", "{-1}", "{a}", "{0,x}", "{0,2000000000}", "{\"a\":1}"}) {
        EXPECT_EQ(Format(text, 5), text);
    }
    // Inserted text is not scanned again: the "{1}" that comes from an argument stays.
    EXPECT_EQ(Format("{ {0} {1}", "{1}", "}"), "{ {1} }");
}

}  // namespace
