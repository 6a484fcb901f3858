/*
 * Checks how a key=value text becomes a reflected object, and when a fetched text may replace the
 * stored one. Texts come either straight from Preferences or from a local HTTP server, and GetData
 * turns what is stored into a Tuning. Fetches run as scene routines, so the tests must run frames
 * until none is left before they look at the outcome. A text that cannot be read must leave the
 * last good one in force.
 */
#include "backend/RemoteFileSync.h"
#include "foundation/util/CLog.h"
#include "platform/device/Preferences.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace remote {

// The numbers start at -1 and two fields are optional, so a field that was left alone can be told
// from one that was filled with 0 or false.
struct Tuning final : Reflected {
    int speed = -1;
    std::optional<int> lives;
    float scale = -1;
    bool open = false;
    std::optional<bool> sale;
    std::string title;
    double wide = -1;

    // The names given here are the keys looked up in the text, and they are case-sensitive. The
    // list is built once, on the first call.
    static const TypeInfo& Type() {
        static const TypeInfo type(typeid(Tuning), {
                                                       MemberInfo::Field("speed", &Tuning::speed),
                                                       MemberInfo::Field("lives", &Tuning::lives),
                                                       MemberInfo::Field("scale", &Tuning::scale),
                                                       MemberInfo::Field("open", &Tuning::open),
                                                       MemberInfo::Field("sale", &Tuning::sale),
                                                       MemberInfo::Field("title", &Tuning::title),
                                                       MemberInfo::Field("wide", &Tuning::wide),
                                                   });
        return type;
    }
    const TypeInfo& GetType() const override { return Type(); }
};

}  // namespace remote

namespace {

using remote::Tuning;
using vek::RemoteFileSync;
using RemoteFileSyncTest = EngineTest;

TEST_F(RemoteFileSyncTest, FillsTheFieldsThatTheStoredTextFits) {
    vek::CLog::SetEnabledDeviceLog(true);
    EXPECT_FALSE(RemoteFileSync::Instance().GetData<Tuning>());
    // Empty parts around "=" are dropped, so "=speed==2" gives 2, while "scale=2=3" has one part
    // too many and "Scale" is another key. The bool may have spaces and capitals, but 1 is no
    // bool. Text keeps its leading space and loses the carriage return. The later "title=" has no
    // value, so it neither clears the title nor counts as a second line for it.
    Preferences::SetString(
        "RemoteFileSync_remote.Tuning",
        "=speed==2\r\nlives=3\nscale=2=3\nScale=4\nopen= TRUE \nsale=1\ntitle= Hi\r\nwide=5\ntitle=\n\r\n");
    const Tuning tuning = RemoteFileSync::Instance().GetData<Tuning>().value();
    EXPECT_EQ(tuning.speed, 2);
    EXPECT_EQ(tuning.lives, 3);
    EXPECT_EQ(tuning.scale, -1);
    EXPECT_TRUE(tuning.open);
    EXPECT_FALSE(tuning.sale.has_value());
    EXPECT_EQ(tuning.title, " Hi");
    EXPECT_TRUE(log.Has("not a valid value for sale") && log.Has("Has not data for wide"));

    // Two full lines for one key are an error; neither the first nor the last wins.
    Preferences::SetString("RemoteFileSync_remote.Tuning", "speed=1\nspeed=2");
    EXPECT_THROW(RemoteFileSync::Instance().GetData<Tuning>(), std::invalid_argument);
}

TEST_F(RemoteFileSyncTest, KeepsOnlyAFileThatReadsAndTriesAgainOnlyWhenAskedTo) {
    vek::CLog::SetEnabledDeviceLog(true);
    // The server's answers in turn; the last one stays.
    const std::pair<int, std::string> answers[] = {
        {503, ""}, {503, ""}, {200, "scale=2\nscale=3"}, {200, "scale=1.5"}, {200, "scale=2\nscale=3"}};
    // Atomic because the server answers on another thread while the test runs frames. It is
    // declared before the server, as are the answers, so both outlive the handler that refers to
    // them.
    std::atomic<size_t> asked = 0;
    LoopbackServer server;
    server.http.Get("/file", [&](const auto&, httplib::Response& response) {
        // The count goes up with each request, and the index stops at the last entry, so a request
        // too many shows in the count instead of reading past the array.
        const auto& [status, body] = answers[std::min(asked++, std::size(answers) - 1)];
        response.status = status;
        response.body = body;
    });
    const std::string url = server.Start() + "file";
    std::vector<float> scales;
    const auto fetch = [&](float tryToResend) {
        RemoteFileSync::Instance().FetchData<Tuning>(
            url, [&](const Tuning& got) { scales.push_back(got.scale); }, tryToResend);
        // Another component is spawned while the fetch is under way. The fetch must still
        // complete, and after three such calls just one component may be left.
        Spawn<RemoteFileSync>();
        while (Scene::RoutineCount() > 0) RunFrames(1);
    };

    fetch(0);
    EXPECT_EQ(asked, 1u);
    EXPECT_FALSE(RemoteFileSync::Instance().GetData<Tuning>());
    // Requests two to four get a 503, a text with a repeated key and then a good one. A text that
    // does not read is thus asked for again just like a failed request.
    fetch(2);
    EXPECT_EQ(asked, 4u);
    EXPECT_EQ(scales, std::vector{1.5f});
    // The fifth answer is bad again. With 0 there is no further request, the callback is not
    // called, and the 1.5 from before stays.
    fetch(0);
    EXPECT_EQ(asked, 5u);
    EXPECT_EQ(scales, std::vector{1.5f});
    EXPECT_EQ(RemoteFileSync::Instance().GetData<Tuning>().value().scale, 1.5f);
    EXPECT_TRUE(log.Has("The key scale stands on two lines"));
    EXPECT_EQ(Scene::FindAll<RemoteFileSync>().size(), 1u);
}

TEST_F(RemoteFileSyncTest, RefusesAFileThatIsNotUtf8SinceThePreferencesCouldNotKeepItAsItCame) {
    vek::CLog::SetEnabledDeviceLog(true);
    const std::string kept = "scale=1.5\ntitle=gerät-機器-01\n";
    const std::string refused[] = {
        "k\xff=1\nk\xfe=2",             // two keys that the file would make one
        "scale=2\ntitle=\xff",          // a value
        "scale=2\nnote\xfe",            // a line that does not count
        "scale=2\ntitle=\xed\xa0\x80",  // a surrogate, which is no character
    };
    LoopbackServer server;
    // Path /0 serves the good text and /1 onwards the refused ones, hence the shift by one.
    server.http.Get(R"(/(\d+))", [&](const httplib::Request& request, httplib::Response& response) {
        const size_t index = std::stoul(request.matches[1]);
        response.body = index == 0 ? kept : refused[index - 1];
    });
    const std::string url = server.Start();
    const auto fetch = [&](size_t index) {
        RemoteFileSync::Instance().FetchData<Tuning>(url + std::to_string(index), nullptr, 0);
        while (Scene::RoutineCount() > 0) RunFrames(1);
    };
    // Had a refused text got in, scale would read 2, or -1 for the first one, which has no scale
    // line.
    const auto expectKept = [&] {
        const Tuning tuning = RemoteFileSync::Instance().GetData<Tuning>().value();
        EXPECT_EQ(tuning.scale, 1.5f);
        EXPECT_EQ(tuning.title, "gerät-機器-01");
    };

    fetch(0);
    for (size_t index = 1; index <= std::size(refused); ++index) {
        SCOPED_TRACE(testing::PrintToString(refused[index - 1]));
        fetch(index);
        expectKept();
        // Checking again after a save and a restart also covers what was written out, not just
        // what is held in memory.
        Preferences::Save();
        Restart();
        expectKept();
    }
    EXPECT_TRUE(log.Has("The text is not UTF-8"));
}

}  // namespace
