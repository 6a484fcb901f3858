/*
 * Checks that a missing library or function raises an ordinary error and not a FatalError, and
 * that the log names the package once.
 */
#include "platform/device/SharedLibrary.h"
#include "platform/objects/FatalError.h"
#include "support/EngineTest.h"

namespace {

using SharedLibraryTest = EngineTest;

// What the feature that needs it makes of the failure is its own; the game goes on.
TEST_F(SharedLibraryTest, AMissingLibraryOrFunctionIsNoFatalErrorAndTheLogNamesThePackageOnce) {
    const auto failure = [](const std::function<void()>& load) -> std::string {
        try {
            // Caught apart and given a prefix, so a FatalError can never match the expected text.
            load();
        } catch (const FatalError& error) {
            return std::string("a FatalError: ") + error.what();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "none";
    };
    // The second attempt must fail just like the first but add nothing to the log.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(failure([] { SharedLibrary("libquorvant-absent.so.0", "absent-package"); }),
                  "libquorvant-absent.so.0 is missing");
    }
    EXPECT_EQ(log.Count("absent-package"), 1) << log.Text();

    const SharedLibrary c("libc.so.6", "libc6");
    EXPECT_EQ(failure([&] { c.Find("quorvant_absent"); }), "libc.so.6 lacks quorvant_absent");
    EXPECT_EQ(log.Count("libc6"), 1) << log.Text();
}

}  // namespace
