#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/serialization/Utf8.h"

namespace {

// Each answer is also held against the JSON writer, which keeps a text only when it is well-formed.
TEST(Utf8Test, TakesWhatTheJsonWriterKeepsAndEscapesAllElse) {
    const struct {
        std::string text;
        bool valid;
        std::string escaped = text;
    } cases[] = {
        {"", true},
        {"speed=2\r\n", true},
        {"gerät-機器-01 🎯", true},
        {"\u00a0\u07ff\u0800\ud7ff\ue000\U00010000\U0010ffff", true},  // the edges of each length
        {"k\xff", false, "k\\xff"},
        {"k\xfe", false, "k\\xfe"},
        {"\x80", false, "\\x80"},                             // a continuation with no lead
        {"\xc3", false, "\\xc3"},                             // cut short at the end
        {"\xe6\xa9x", false, "\\xe6\\xa9x"},                  // cut short before the next character
        {"\xc0\xaf", false, "\\xc0\\xaf"},                    // overlong
        {"\xe0\x80\xaf", false, "\\xe0\\x80\\xaf"},           // overlong
        {"\xf0\x8f\xbf\xbf", false, "\\xf0\\x8f\\xbf\\xbf"},  // overlong
        {"\xed\xa0\x80", false, "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", false, "\\xf4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\xf5\x80\x80\x80é", false, "\\xf5\\x80\\x80\\x80é"},
    };
    for (const auto& [text, valid, escaped] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(IsUtf8(text), valid);
        EXPECT_EQ(EscapedUtf8(text), escaped);
        bool written = true;
        try {
            (void)nlohmann::json(text).dump();
        } catch (const nlohmann::json::type_error&) {
            written = false;
        }
        EXPECT_EQ(written, valid);
    }
}

}  // namespace
