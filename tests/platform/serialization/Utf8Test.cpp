#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/serialization/Utf8.h"

namespace {

// Each answer is also held against the JSON writer, which keeps a text only when it is well-formed.
TEST(Utf8Test, TakesWhatTheJsonWriterKeepsAndNothingElse) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"", true},
        {"speed=2\r\n", true},
        {"gerät-機器-01 🎯", true},
        {"\u00a0\u07ff\u0800\ud7ff\ue000\U00010000\U0010ffff", true},  // the edges of each length
        {"k\xff", false},
        {"k\xfe", false},
        {"\x80", false},              // a continuation with no lead
        {"\xc3", false},              // cut short at the end
        {"\xe6\xa9x", false},         // cut short before the next character
        {"\xc0\xaf", false},          // overlong
        {"\xe0\x80\xaf", false},      // overlong
        {"\xf0\x8f\xbf\xbf", false},  // overlong
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xf5\x80\x80\x80", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(IsUtf8(text), valid);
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
