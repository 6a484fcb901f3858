/*
 * Checks which addresses SupportPopup accepts, and how FeedbackData cuts, orders and leaves out
 * the fields it sends.
 */
#include "services/device/FeedbackData.h"
#include "services/device/SupportPopup.h"
#include "support/EngineTest.h"

namespace {

using FeedbackTest = EngineTest;

TEST_F(FeedbackTest, AnAddressNeedsANameAndADomainThatEndsInLetters) {
    for (const char* good : {"a@b.co", "ann+x.lee@my-host.mail.org", "_-@1.2.de"}) {
        EXPECT_TRUE(SupportPopup::IsEmail(good)) << good;
    }
    for (const char* bad :
         {"  ", "a@b", "a@b.c", "a@b.c1", "a..b@c.de", "a.b+c@d.ef", "a@b.de\n", "ä@b.de", "a,@b.de"}) {
        EXPECT_FALSE(SupportPopup::IsEmail(bad)) << bad;
    }

    std::string huge = "a@b";
    // About 900,000 characters, so a matcher that calls itself for each label would run out of
    // stack. The "!" then makes it fail only at the very end.
    for (int label = 0; label < 300'000; ++label) huge += ".cc";
    EXPECT_TRUE(SupportPopup::IsEmail(huge));
    EXPECT_FALSE(SupportPopup::IsEmail(huge + "!"));
}

TEST_F(FeedbackTest, ALongFieldIsCutInUtf16UnitsAndNeverInsideACharacter) {
    const auto kept = [](const std::string& text) {
        FeedbackData data;
        data.SetComment(text);
        return *data.Comment();
    };
    // Two units short of the limit of 10,000. Each of 大砲弾 takes one unit, so two fit. 😀 takes two:
    // it just fits on its own, but after a "b" it would need 10,001 and is dropped whole.
    const std::string nearlyFull(9998, 'a');
    EXPECT_EQ(kept(nearlyFull + "bcd"), nearlyFull + "bc");
    EXPECT_EQ(kept(nearlyFull + "大砲弾"), nearlyFull + "大砲");
    EXPECT_EQ(kept(nearlyFull + "😀b"), nearlyFull + "😀");
    EXPECT_EQ(kept(nearlyFull + "b😀"), nearlyFull + "b");
}

TEST_F(FeedbackTest, AnEmptyFieldIsNeitherSentNorSignedAndARewrittenOneKeepsItsPlace) {
    FeedbackData data;
    for (const char* key : {"os", "device_model", "device_id", "graphics_memory", "never set"}) data.Set(key, "");
    data.SetEmail("old");
    data.SetCategory("c d");
    data.SetEmail("e");
    // The email keeps its first place although it was set again after the category.
    EXPECT_EQ(data.GetDataString(), "email=e&category=c d");
    EXPECT_EQ(data.GetSignString("|", "signature"), "c d|e");
    EXPECT_FALSE(data.Comment());
}

}  // namespace
