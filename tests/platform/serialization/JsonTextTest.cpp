/*
 * Checks that JsonText::Parse() applies its member limit to each object separately, whether
 * objects are nested or texts contain braces and colons.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/serialization/JsonText.h"

namespace {

std::string ObjectOf(size_t members, const std::string& value) {
    std::string text = "{";
    for (size_t i = 0; i < members; ++i) text += "\"" + std::to_string(i) + "\":" + value + ",";
    // Replaces the last comma, so there must be at least one member.
    text.back() = '}';
    return text;
}

TEST(JsonTextTest, LimitsTheMembersOfEachObjectOnItsOwn) {
    for (const char* const value : {"0", R"({"a":[{"b":1}]})", R"("\":{:")"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(JsonText::Parse(ObjectOf(JsonText::MAX_MEMBERS, value)).size(), JsonText::MAX_MEMBERS);
        EXPECT_THROW(JsonText::Parse("[" + ObjectOf(JsonText::MAX_MEMBERS + 1, value) + "]"), std::invalid_argument);
    }
    EXPECT_THROW(JsonText::Parse("]}:"), std::invalid_argument);
}

}  // namespace
