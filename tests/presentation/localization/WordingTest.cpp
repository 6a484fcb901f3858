/*
 * Pins how Wording fills placeholders and capitalises letters beyond ASCII.
 */
#include <gtest/gtest.h>

#include "presentation/localization/Wording.h"

TEST(WordingTest, ReplacesEveryPlaceholderButNotInsideTheValue) {
    EXPECT_EQ(Wording::Replace("{X}, {X2} and {X}", "{X}", "<{X}>"), "<{X}>, {X2} and <{X}>");
    EXPECT_EQ(Wording::Replace("text", "", "x"), "text");
}

TEST(WordingTest, CapitalisesTheLettersOfEveryLanguage) {
    // ß grows into two letters, while ÷ stays, though the step from ú to Ú would make it ×.
    EXPECT_EQ(Wording::ToUpper("Baú größer, cœur ¡máx! 2÷1"), "BAÚ GRÖSSER, CŒUR ¡MÁX! 2÷1");
    EXPECT_EQ(Wording::ToUpper("Тяжёлый сундук 木の宝箱"), "ТЯЖЁЛЫЙ СУНДУК 木の宝箱");
}
