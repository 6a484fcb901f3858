/*
 * Starts the engine with a config file written by the test and checks how its entries are laid
 * over the built-in settings. StartWith does the whole sequence, and since the file is read during
 * Restart, a bad one shows up as a FatalError thrown from there.
 */
#include <fstream>

#include "platform/assets/AppSettings.h"
#include "platform/objects/FatalError.h"
#include "support/EngineTest.h"

namespace {

class AppSettingsTest : public EngineTest {
protected:
    void StartWith(std::string_view config) {
        options.configFile = folder / "config.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Restart reads it.
        std::ofstream(options.configFile) << config;
        Restart();
    }
};

TEST_F(AppSettingsTest, AConfigFileOverridesSingleSettings) {
    StartWith(R"({"ntp_port": 1234})");
    EXPECT_EQ(AppSettings::Number("ntp_port"), 1234);
    EXPECT_TRUE(AppSettings::Flag("rewarded_ads"));
}

TEST_F(AppSettingsTest, ABadConfigFileIsNamedWithItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ntp_prot": 1})", "config.json: ntp_prot is not a setting"},
        {R"({"ntp_port": "1"})", "config.json: ntp_port must be a whole number"},
        {R"([1])", "config.json: the file must be an object"},
        {R"({"ntp_port": )", "config.json: parse error at line 1"},
    };
    for (const auto& [config, message] : cases) {
        EXPECT_THAT([&] { StartWith(config); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
    }
}

}  // namespace
