#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <ranges>
#include <system_error>

#include <GLES3/gl3.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/device/Files.h"
#include "platform/objects/FatalError.h"
#include "platform/render/GlContext.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Occlusion.h"
#include "platform/render/ProgramCache.h"
#include "platform/render/RenderTest.h"
#include "platform/render/Repaint.h"
#include "platform/render/Sheet.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldText.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class GraphicsTest : public RenderTest {
protected:
    // An atlas whose second page holds "flag": 16 texels square, red above and blue below, with a green left border.
    void UseSmallAtlas() {
        Bitmap page({32, 32});
        for (int i = 0; i < 32 * 32; ++i) {
            const int2 at{i % 32, i / 32};
            page.SetPixel(at, at.x < 12 ? GREEN : (at.y < 16 ? BLUE : RED));
        }
        std::ofstream(folder / "page", std::ios::binary)
            .write(reinterpret_cast<const char*>(page.Bytes().data()), 32 * 32 * 4);
        Assets::Substitute("atlas/sprites", fmt::format(R"({{"pageSize": 32,
            "pages": [{{"file": "{0}", "height": 8}}, {{"file": "{0}", "height": 32}}],
            "sprites": {{"flag": {{"page": 1, "rect": [8, 8, 16, 16], "size": [80, 80], "pivot": [0, 80],
                                  "border": [20, 0, 0, 0]}}}}}})",
                                                        (folder / "page").string()));
    }

    // Something of each thing that the shader draws: a blend, an outlined glyph and a sprite of the atlas. A start
    // has no camera of its own.
    void AddKeptScene() {
        camera = AddCamera();
        AddBlock(EVERYWHERE, RED.WithAlpha(0.5f));
        Spawn<WorldText>(TextStyle::Outlined(40), "A").Owner().SetPosition({1, 1, 0});
        Spawn<SpriteRenderer>("icons/coin").Owner().SetPosition({1, 1, 0});
    }
};

TEST_F(GraphicsTest, DrawsAtlasSpritesUprightAroundTheirPivotSlicedAndMinified) {
    UseSmallAtlas();
    SpriteRenderer& flag = Spawn<SpriteRenderer>("flag");
    EXPECT_THAT(PixelAt(50, 70), LooksLike(RED));
    EXPECT_THAT(PixelAt(50, 10), LooksLike(BLUE));
    EXPECT_THAT(PixelAt(10, 10), LooksLike(GREEN));
    EXPECT_THAT(PixelAt(90, 10), LooksLike(BLACK));

    flag.size = float2(2, 2);
    EXPECT_THAT(PixelAt(10, 190), LooksLike(GREEN));
    EXPECT_THAT(PixelAt(30, 190), LooksLike(RED));

    flag.size.reset();
    flag.Owner().SetLocalScale(0.05f);
    EXPECT_THAT(PixelAt(0, 0), LooksLike(GREEN));
    EXPECT_THAT(PixelAt(3, 0), LooksLike(BLUE));
    EXPECT_THAT(PixelAt(3, 3), LooksLike(RED));
}

TEST_F(GraphicsTest, KeepsDrawingWhenMoreIsShownThanTheSheetHolds) {
    Spawn<WorldText>(TextStyle::Outlined(40), "合并 A").Owner().SetPosition({1, 1, 0});
    Spawn<SpriteRenderer>("icons/coin").Owner().SetPosition({1, 1, 0});
    const Bitmap before = Graphics::CaptureScene();
    const int2 firstSize = Sheet::Current().Size();

    // A whole page of art at once, hidden behind a block.
    AddBlock(EVERYWHERE, BLACK).SetSortingOrder(-1);
    for (const auto& [name, data] : Assets::Read("atlas/sprites")["sprites"].Members()) {
        if (data["page"].Int() > 0) continue;
        SpriteRenderer& art = Spawn<SpriteRenderer>(name);
        art.SetSortingOrder(-2);
        art.Owner().SetPosition({1, 1, 0});
    }
    const Bitmap after = Graphics::CaptureScene();
    EXPECT_GT(Sheet::Current().Size().y, firstSize.y);
    EXPECT_EQ(Graphics::DrawCalls(), 2);  // what is opaque, and the rest
    for (int x = 0; x < 200; ++x) ASSERT_THAT(after.Pixel({x, 100}), LooksLike(before.Pixel({x, 100}))) << x;
}

// Each start draws the same, whether it compiles the shader or reads back the one that an earlier start kept. A kept
// one of other sources, or cut short, is compiled again and replaced.
TEST_F(GraphicsTest, DrawsTheSameWithTheShaderKeptFromAnEarlierStart) {
    options.cacheDir = folder / "cache";
    const std::filesystem::path kept = options.cacheDir / "shader.bin";
    const auto start = [&] {
        Restart();
        log.Clear();
        AddKeptScene();
        return Graphics::CaptureScene().Bytes();
    };
    const std::vector<uint8_t> compiled = start();
    EXPECT_TRUE(log.Has("Kept the compiled shader"));
    const std::string binary = *Files::Read(kept);

    EXPECT_EQ(start(), compiled);
    EXPECT_FALSE(log.Has("Kept the compiled shader"));

    std::string otherSources = binary;
    otherSources[binary.find("void main")] = 'V';
    for (const std::string& damaged : {otherSources, binary.substr(0, binary.size() - 1)}) {
        Files::Replace(kept, damaged);
        EXPECT_EQ(start(), compiled);
        EXPECT_TRUE(log.Has("Kept the compiled shader"));
        EXPECT_EQ(*Files::Read(kept), binary);
    }
}

// Whatever lies under the name of a kept program, or in place of the cache folder, costs no more than compiling it
// again: both programs draw what they draw with nothing kept, off screen and in the window, and what cannot be read
// at all is named in one warning. Nothing outside the folder is written, and nothing there is opened but to read it.
TEST_F(GraphicsTest, DrawsTheSameWhateverLiesWhereTheProgramsAreKept) {
    const std::filesystem::path cache = folder / "cache";
    const std::filesystem::path outside = folder / "outside";
    options.cacheDir = cache;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const GlContext window("Window", Screen::Size());
    unsetenv("SDL_VIDEODRIVER");
    const auto start = [&](const std::function<void()>& beforeDrawing = {}) {
        Restart();
        log.Clear();
        if (beforeDrawing) beforeDrawing();
        AddKeptScene();
        // so that a copy that draws nothing does not show the last start's
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Graphics::DrawScene({}, Screen::Size());
        std::vector<uint8_t> shown(size_t(Screen::Size().x * Screen::Size().y) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, Screen::Size().x, Screen::Size().y, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        const std::vector<uint8_t> captured = Graphics::CaptureScene().Bytes();
        shown.insert(shown.end(), captured.begin(), captured.end());
        return shown;
    };
    std::filesystem::remove_all(cache);
    options.cacheDir.clear();
    const std::vector<uint8_t> compiled = start();
    options.cacheDir = cache;
    ASSERT_EQ(start(), compiled);
    EXPECT_EQ(log.Count("Kept the compiled shader"), 2);
    ASSERT_EQ(start(), compiled);
    EXPECT_FALSE(log.Has("Kept the compiled shader")) << "both are read back";
    const std::map<std::string, std::string> good = {{"shader.bin", *Files::Read(cache / "shader.bin")},
                                                     {"copy-shader.bin", *Files::Read(cache / "copy-shader.bin")}};
    // The key that a file starts with, and the binary after it.
    const auto key = [](const std::string& bytes) { return bytes.substr(0, bytes.find('\0') + 1); };
    const auto binary = [](const std::string& bytes) { return bytes.substr(bytes.find('\0') + 1); };
    const auto write = [](const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    };
    std::mt19937 random(29);
    std::string noise(4096, '\0');
    for (char& byte : noise) byte = char(random());

    struct OddEntry {
        const char* what;
        int warnings;  // of what cannot be read
        std::function<void(const std::string& name, const std::filesystem::path& file)> make;
        std::function<void(const std::filesystem::path& file)> beforeDrawing;
    };
    // For this thread alone, as capabilities are.
    __user_cap_header_struct capabilityHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> capabilities{};
    syscall(SYS_capget, &capabilityHeader, capabilities.data());
    const auto overPermissions = [&](bool allowed) {
        auto changed = capabilities;
        if (!allowed) changed[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &capabilityHeader, changed.data());
    };
    // Reading on to the end of a file far larger than a program then fails, as it would on a machine without the
    // memory. The sanitizer's shadow takes more address space than any bound would leave.
    rlimit memory{};
    getrlimit(RLIMIT_AS, &memory);
    const auto boundMemory = [&](const std::filesystem::path&) {
#ifndef __SANITIZE_ADDRESS__
        std::ifstream status("/proc/self/status");
        std::string field;
        rlim_t used = 0;
        while (status >> field && field != "VmSize:") continue;
        status >> used;
        const rlimit bound{used * 1024 + (rlim_t(1) << 30), memory.rlim_max};
        setrlimit(RLIMIT_AS, &bound);
#endif
    };
    const auto makeHuge = [](const std::filesystem::path& file) {
        std::ofstream(file, std::ios::app).flush();
        std::filesystem::resize_file(file, uintmax_t(2) << 30);
    };
    const OddEntry entries[] = {
        {"a folder", 1, [](auto&, auto& file) { std::filesystem::create_directory(file); }},
        {"a pipe", 1, [](auto&, auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", 1, [](auto&, auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a link to a file outside", 0, [&](auto&, auto& file) { std::filesystem::create_symlink(outside, file); }},
        {"a file its user may not read", 1,
         [&](auto& name, auto& file) {
             write(file, good.at(name));
             std::filesystem::permissions(file, std::filesystem::perms::none);
         },
         // Root reads it all the same, but not without the power to pass over a file's permissions.
         [&](const std::filesystem::path&) { overPermissions(false); }},
        {"random bytes", 0, [&](auto&, auto& file) { write(file, noise); }},
        {"a huge file of holes", 0, [&](auto&, auto& file) { makeHuge(file); }, boundMemory},
        {"its key and then a huge file", 0,
         [&](auto& name, auto& file) {
             write(file, key(good.at(name)));
             makeHuge(file);
         },
         boundMemory},
        {"a link to an endless file", 0,
         [](auto&, auto& file) { std::filesystem::create_symlink("/proc/self/pagemap", file); }, boundMemory},
        {"a file cut short", 0,
         [&](auto& name, auto& file) { write(file, good.at(name).substr(0, good.at(name).size() / 2)); }},
        {"its key with the other program's binary", 0,
         [&](auto& name, auto& file) {
             const std::string& other = good.at(name == "shader.bin" ? "copy-shader.bin" : "shader.bin");
             write(file, key(good.at(name)) + binary(other));
         }},
        {"a link outside where its new content goes first", 0,
         [&](auto&, auto& file) { std::filesystem::create_symlink(outside, file.string() + ".tmp"); }},
        {"a pipe where its new content goes first", 0,
         [](auto&, auto& file) { ASSERT_EQ(mkfifo((file.string() + ".tmp").c_str(), 0600), 0); }},
    };
    const auto expectCompiledAgain = [&](const std::vector<uint8_t>& picture, int warnings) {
        EXPECT_TRUE(picture == compiled) << "another picture";
        EXPECT_EQ(log.Count("cannot be read, so it is compiled again"), warnings);
        EXPECT_FALSE(log.Has("is not kept"));
        EXPECT_FALSE(log.Has("Exception"));
        EXPECT_EQ(*Files::Read(outside), "not the game's");
    };
    for (const OddEntry& entry : entries) {
        for (const auto& name : good | std::views::keys) {
            SCOPED_TRACE(name + ": " + entry.what);
            std::filesystem::remove_all(cache);
            std::filesystem::create_directory(cache);
            for (const auto& [each, content] : good) {
                if (each != name) write(cache / each, content);
            }
            write(outside, "not the game's");
            entry.make(name, cache / name);
            std::vector<uint8_t> picture;
            EXPECT_NO_THROW(picture = start([&] {
                                if (entry.beforeDrawing) entry.beforeDrawing(cache / name);
                            }));
            setrlimit(RLIMIT_AS, &memory);
            overPermissions(true);
            expectCompiledAgain(picture, entry.warnings);
        }
    }
    SCOPED_TRACE("the cache folder is a file");
    std::filesystem::remove_all(cache);
    write(cache, "not a folder");
    std::vector<uint8_t> picture;
    EXPECT_NO_THROW(picture = start());
    expectCompiledAgain(picture, 2);
    engine.reset();  // before the window's context goes
}

// A driver that dies with a kept program in its hands costs one start, and no more. A child process stands in for it,
// which ends while the driver has a kept program of its own: before a frame has been drawn with it, after one, or
// only once the next start, beside it, is over.
TEST_F(GraphicsTest, ADriverThatDiesOnAKeptProgramCostsOneStart) {
    static constexpr const char* VERTEX =
        "#version 300 es\nuniform vec2 shift;\n"
        "void main() { gl_Position = vec4(shift, 0.0, 1.0); }\n";
    static constexpr const char* FRAGMENT =
        "#version 300 es\nprecision mediump float;\nout vec4 color;\n"
        "void main() { color = vec4(1.0); }\n";
    enum class End { BeforeAFrame, AfterAFrame, AfterTheNextStart };
    // Keeps the program, and then takes it back. Nothing that a child does reaches this process's GL.
    const auto takeKeptProgramAndEnd = [](const std::filesystem::path& cache, End end, int ready) {
        int code = 1;
        try {
            const GlContext context;
            ProgramCache::Trial trial(cache);
            const auto make = [&] {
                const GLuint program = glCreateProgram();
                ProgramCache kept(trial, "test.bin", std::string(VERTEX) + FRAGMENT);
                if (kept.Load(program)) return true;
                for (const auto& [stage, source] :
                     {std::pair{GL_VERTEX_SHADER, VERTEX}, {GL_FRAGMENT_SHADER, FRAGMENT}}) {
                    const GLuint shader = glCreateShader(stage);
                    glShaderSource(shader, 1, &source, nullptr);
                    glCompileShader(shader);
                    glAttachShader(program, shader);
                }
                glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
                glLinkProgram(program);
                kept.Store(program);
                return false;
            };
            code = !make() && make() ? 0 : 2;
            if (code == 0 && end == End::AfterAFrame) trial.Passed();
            if (code == 0 && end == End::AfterTheNextStart) {
                write(ready, "", 1);
                pause();
            }
            _exit(code);  // as a crash ends, with the program in the driver's hands
        } catch (...) {
        }
        _exit(code);
    };

    struct Case {
        const char* what;
        End end;
        bool keptNext;
    };
    const Case cases[] = {
        {"dies before a frame is drawn", End::BeforeAFrame, false},
        {"dies after a frame", End::AfterAFrame, true},
        {"dies after the next start", End::AfterTheNextStart, true},
    };
    // All children first, so that none is forked from a process that has used GL.
    std::vector<pid_t> children;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    for (const Case& each : cases) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) takeKeptProgramAndEnd(folder / each.what, each.end, ready[1]);
        children.push_back(child);
    }
    const auto ended = [](pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    };
    EXPECT_EQ(ended(children[0]), 0);
    EXPECT_EQ(ended(children[1]), 0);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    const auto start = [&](const std::filesystem::path& cache) {
        options.cacheDir = cache;
        Restart();
        log.Clear();
        AddKeptScene();
        return Graphics::CaptureScene().Bytes();
    };
    const std::vector<uint8_t> compiled = start({});
    const auto expectStart = [&](const std::filesystem::path& cache, bool kept, int warnings) {
        std::filesystem::remove(cache / "shader.bin");
        EXPECT_EQ(start(cache), compiled);
        EXPECT_EQ(log.Count("The graphics driver died at the last start"), warnings);
        EXPECT_EQ(std::filesystem::exists(cache / "shader.bin"), kept);
        EXPECT_EQ(log.Has("Kept the compiled shader"), kept);
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        expectStart(folder / each.what, each.keptNext, each.keptNext ? 0 : 1);
    }

    SCOPED_TRACE("killed while the driver had its program");
    const std::filesystem::path cache = folder / cases[2].what;
    kill(children[2], SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(ended(children[2])));
    expectStart(cache, false, 1);
    expectStart(cache, false, 0);
    SCOPED_TRACE("another driver");
    Files::Replace(cache / "shaders-refused", "Another / driver / 1.0");
    expectStart(cache, true, 0);
    EXPECT_EQ(start(cache), compiled);
    EXPECT_FALSE(log.Has("Kept the compiled shader")) << "read back";
}

// What a write that was cut short left beside a kept program goes at the next start, but not one under way.
TEST_F(GraphicsTest, RemovesWhatAWriteOfAKeptProgramLeft) {
    const std::filesystem::path cache = folder / "cache";
    std::filesystem::create_directory(cache);
    const std::vector<std::string> left = {"shader.bin.a1B2c3", "copy-shader.bin.Zz9Zz9"};
    const std::vector<std::string> others = {"shader.bin.tmp", "notes.txt", "shader.bin.Ww1Ww1"};
    for (const std::string& name : left) std::ofstream(cache / name) << "half a program";
    for (const std::string& name : others) std::ofstream(cache / name) << "not ours to remove";
    const int underWay = open((cache / "shader.bin.Ww1Ww1").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(underWay, LOCK_EX), 0);
    options.cacheDir = cache;
    Restart();
    AddKeptScene();
    Graphics::CaptureScene();
    close(underWay);
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(cache)) found.push_back(entry.path().filename());
    std::vector<std::string> expected = others;
    expected.push_back("shader.bin");
    EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
}

TEST_F(GraphicsTest, NamesTheMissingSpriteOrPage) {
    UseSmallAtlas();
    EXPECT_THAT([] { Sprite::Named("banner"); }, ThrowsMessage<FatalError>(HasSubstr("banner")));
    std::filesystem::resize_file(folder / "page", 100);
    EXPECT_THAT([] { Graphics::CaptureScene(); }, ThrowsMessage<FatalError>(HasSubstr((folder / "page").string())));
}

// Red and blue are opaque and drawn apart from the rest; green and white are blended, one under blue, one over it.
TEST_F(GraphicsTest, DrawsWhatIsOpaqueApartAndYetAsIfAllWereBlendedInOrder) {
    AddBlock(EVERYWHERE, RED).SetSortingOrder(0);
    AddBlock({{0, 0}, {1, 2}}, GREEN.WithAlpha(0.5f)).SetSortingOrder(1);
    AddBlock({{0.5f, 0}, {1.5f, 2}}, BLUE).SetSortingOrder(2);
    AddBlock({{0, 0}, {2, 1}}, WHITE.WithAlpha(0.5f)).SetSortingOrder(3);

    EXPECT_EQ(Graphics::BuildScene().OpaqueIndices().size(), 12);
    const Bitmap picture = Graphics::CaptureScene();
    EXPECT_EQ(Graphics::DrawCalls(), 2);
    const Color redUnderGreen{0.5f, 0.5f, 0, 1};
    const std::pair<int2, Color> expected[] = {
        {{25, 150}, redUnderGreen},
        {{75, 150}, BLUE},
        {{175, 150}, RED},
        {{25, 50}, redUnderGreen * 0.5f + WHITE * 0.5f},
        {{75, 50}, BLUE * 0.5f + WHITE * 0.5f},
        {{175, 50}, RED * 0.5f + WHITE * 0.5f},
    };
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(picture.Pixel(point), LooksLike(color.WithAlpha(1))) << point.x << ", " << point.y;
    }
}

// What two nearer opaque blocks hide between them is left out, blended or not; what shows at all, however little,
// stays, and so does all that lies in front of them.
TEST_F(GraphicsTest, HandsOnNothingThatNearerOpaqueBlocksHideWholly) {
    AddBlock({{0.9f, 0.5f}, {1.1f, 0.7f}}, GREEN).SetSortingOrder(0);
    AddBlock({{0.2f, 0.2f}, {0.4f, 0.4f}}, GREEN.WithAlpha(0.5f)).SetSortingOrder(1);
    AddBlock({{1.5f, 1.5f}, {1.9f, 1.9f}}, GREEN).SetSortingOrder(2);
    AddBlock({{0, 0}, {1, 1.8f}}, RED).SetSortingOrder(3);
    AddBlock({{1, 0}, {1.8f, 1.8f}}, BLUE).SetSortingOrder(4);
    AddBlock({{0.6f, 0.6f}, {0.8f, 0.8f}}, WHITE.WithAlpha(0.5f)).SetSortingOrder(5);

    Occlusion occlusion;
    occlusion.Sort(Graphics::BuildScene());
    EXPECT_EQ(occlusion.OpaqueIndexCount(), 3 * 6);
    EXPECT_EQ(occlusion.Indices().size() - occlusion.OpaqueIndexCount(), 6);

    const Bitmap picture = Graphics::CaptureScene();
    const std::pair<int2, Color> expected[] = {
        {{185, 185}, GREEN}, {{100, 60}, BLUE}, {{99, 60}, RED}, {{30, 30}, RED}, {{70, 70}, RED * 0.5f + WHITE * 0.5f},
    };
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(picture.Pixel(point), LooksLike(color.WithAlpha(1))) << point.x << ", " << point.y;
    }
}

// A frame draws again only the tiles whose triangles have changed since the last, and what it keeps is what drawing
// anew gives: after a move, a new colour, a shape added early (which moves the depth of all after it), a blended shape
// taken from under an opaque one to over it, and art and letters that take new places on the sheet.
TEST_F(GraphicsTest, DrawsAgainOnlyWhatChangesAndKeepsWhatDrawingAnewGives) {
    camera->background = BLUE;
    AddBlock({{0, 0}, {2, 0.3f}}, GREEN);
    SpriteRenderer& moving = AddBlock({{0.2f, 0.2f}, {0.5f, 0.5f}}, RED.WithAlpha(0.5f));
    SpriteRenderer& cover = AddBlock({{1.2f, 1.2f}, {1.6f, 1.6f}}, WHITE);
    SpriteRenderer& under = AddBlock({{1.3f, 1.3f}, {1.8f, 1.8f}}, RED.WithAlpha(0.5f));
    under.SetSortingOrder(-1);

    Occlusion occlusion;
    Repaint repaint;
    const auto compare = [&] {
        occlusion.Sort(Graphics::BuildScene());
        repaint.Compare(occlusion, {200, 200}, BLUE, false);
    };
    compare();
    EXPECT_TRUE(repaint.Everything());
    compare();
    EXPECT_FALSE(repaint.Everything());
    EXPECT_THAT(repaint.Changed(), testing::IsEmpty());
    moving.Owner().SetPosition({0.4f, 0.35f, 0});
    compare();
    ASSERT_THAT(repaint.Changed(), testing::SizeIs(1));  // the tiles of where it was and is, 20 to 55 pixels up
    EXPECT_EQ(repaint.Changed()[0], (Rect{{16, 16}, {64, 64}}));

    // A new background draws everything again, twice.
    const auto drawnAnew = [&] {
        camera->background = BLACK;
        Graphics::CaptureScene();
        camera->background = BLUE;
        return Graphics::CaptureScene();
    };
    const std::function<void()> changes[] = {
        [&] {
            moving.Owner().SetPosition({0.7f, 0.9f, 0});
        },
        [&] { cover.color = GREEN; },
        [&] {
            AddBlock({{0.1f, 1.7f}, {0.3f, 1.9f}}, WHITE).SetSortingOrder(-5);
        },
        [&] { under.SetSortingOrder(1); },
        [&] {
            Spawn<SpriteRenderer>("icons/coin").Owner().SetPosition({0.5f, 1.4f, 0});
        },
        [&] {
            Spawn<WorldText>(TextStyle::Outlined(30), "Qz").Owner().SetPosition({1.5f, 0.6f, 0});
        },
    };
    Graphics::CaptureScene();
    for (const auto& change : changes) {
        change();
        const Bitmap kept = Graphics::CaptureScene();
        EXPECT_EQ(kept.Bytes(), drawnAnew().Bytes());
    }
}

// The first frame goes in one blended pass, in the order of adding, and shows what the two passes draw ever after:
// opaque and blended blocks over each other, pictures with opaque cores, and outlined letters.
TEST_F(GraphicsTest, TheFirstFrameInOnePassIsWhatTheTwoPassesDraw) {
    camera->background = BLUE;
    AddBlock({{0, 0}, {2, 1.2f}}, GREEN);
    AddBlock({{0.2f, 0.2f}, {1.5f, 1.5f}}, RED.WithAlpha(0.5f));
    AddBlock({{0.6f, 0.1f}, {1.1f, 1.9f}}, WHITE);
    AddBlock({{0.4f, 0.5f}, {1.9f, 0.8f}}, BLACK.WithAlpha(0.3f));
    Spawn<SpriteRenderer>("icons/app").Owner().SetPosition({1.3f, 1.3f, 0});
    Spawn<SpriteRenderer>("icons/coin").Owner().SetPosition({0.5f, 1.4f, 0});
    Spawn<WorldText>(TextStyle::Outlined(30), "Qz").Owner().SetPosition({1.5f, 0.6f, 0});

    const Bitmap first = Graphics::CaptureScene();
    camera->background = BLACK;
    Graphics::CaptureScene();
    camera->background = BLUE;
    EXPECT_EQ(first.Bytes(), Graphics::CaptureScene().Bytes());
}

TEST_F(GraphicsTest, BlendsTintFillAndAddedLight) {
    camera->background = BLUE;
    SpriteRenderer& block = AddBlock(EVERYWHERE, {});
    const auto material = std::make_shared<Material>();
    block.ShareMaterial(material);
    const std::tuple<Color, Material, Color> cases[] = {
        {RED.WithAlpha(0.5f), {}, {0.5f, 0, 0.5f}},
        {RED, {.fillColor = GREEN, .fillPhase = 0.5f}, {0.5f, 0.5f, 0}},
        {RED.WithAlpha(0.5f), {.fillColor = GREEN, .fillPhase = 3}, {0, 0.5f, 0.5f}},
        {RED, {.additive = true}, {1, 0, 1}},
    };
    for (const auto& [tint, look, expected] : cases) {
        block.color = tint;
        *material = look;
        EXPECT_THAT(PixelAt(100, 100), LooksLike(expected));
    }
}

TEST_F(GraphicsTest, SortsByCameraThenLayerThenOrderThenTree) {
    SpriteRenderer& red = AddBlock(EVERYWHERE, RED);
    SpriteRenderer& green = AddBlock(EVERYWHERE, GREEN);
    const auto expectOnTop = [](const SpriteRenderer& top, const SpriteRenderer& under) {
        EXPECT_THAT(PixelAt(100, 100), LooksLike(top.color));
        EXPECT_TRUE(top.IsDrawnOver(under));
        EXPECT_FALSE(under.IsDrawnOver(top));
    };
    expectOnTop(green, red);
    red.SetSortingOrder(1);
    expectOnTop(red, green);
    green.SetSortingLayer("Card");
    expectOnTop(green, red);

    Camera& upper = AddCamera();
    upper.layerMask = 1 << 5;
    camera->layerMask = 1;
    red.Owner().SetLayer(5);
    expectOnTop(red, green);
    upper.depth = -1;
    expectOnTop(green, red);
    green.SetEnabled(false);
    expectOnTop(red, green);
}

TEST_F(GraphicsTest, RootsAndGroupsGovernWhatIsUnderThem) {
    Object& canvas = Spawn<SortingRoot>().Owner();
    canvas.Add<AlphaGroup>().alpha = 0.5f;
    Object& mask = canvas.AddChild("mask");
    mask.SetSize({2, 2});
    mask.Add<ClipGroup>();
    mask.Add<AlphaGroup>().alpha = 0.5f;
    SpriteRenderer& turned = AddBlock({{-1, -1}, {3, 3}}, WHITE, &mask);
    turned.Owner().SetRotation(45);
    turned.SetSortingLayer("Overlay");
    SpriteRenderer& later = AddBlock({{1.5f, 0}, {2, 2}}, RED, &canvas);

    EXPECT_THAT(PixelAt(99, 99), LooksLike(Color{0.25f, 0.25f, 0.25f}));
    EXPECT_THAT(PixelAt(100, 99), LooksLike(BLACK));
    EXPECT_THAT(PixelAt(99, 100), LooksLike(BLACK));
    EXPECT_THAT(PixelAt(180, 100), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_TRUE(later.IsDrawnOver(turned));
    EXPECT_EQ(later.UnitsPerPixel(), 1);
    later.Owner().SetParent(nullptr);
    EXPECT_EQ(later.UnitsPerPixel(), 0.01f);
}

TEST_F(GraphicsTest, BuildsOneBatchOfOnlyWhatShowsWithoutAContext) {
    AddBlock({{3, 0}, {4, 1}}, RED);
    AddBlock(EVERYWHERE, RED.WithAlpha(0));
    Spawn<WorldText>(TextStyle::Outlined(30), "far").Owner().SetPosition({9, 9, 0});
    EXPECT_TRUE(Graphics::BuildScene().Vertices().empty());

    AddBlock(EVERYWHERE, RED).GetMaterial().additive = true;
    Spawn<WorldText>(TextStyle::Outlined(30), "near");
    Spawn<SpriteRenderer>("effects/star");
    Graphics::BuildScene();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
    EXPECT_FALSE(GlContext::Exists());
}

TEST_F(GraphicsTest, CameraConvertsBothWays) {
    camera->orthographicSize = 4;
    EXPECT_EQ(camera->WorldToViewportPoint({3, -3, 0}), float3(0.75f, 0, 10));
    EXPECT_EQ(camera->WorldToScreenPoint({3, -3, 0}), float3(150, 0, 10));
    EXPECT_EQ(camera->ScreenToWorldPoint({150, 0, 10}), float3(3, -3, 0));
}

TEST_F(GraphicsTest, APictureSurvivesPngTextureAndCapture) {
    Bitmap source({2, 2});
    source.SetPixel({0, 1}, RED);
    source.SetPixel({1, 0}, BLUE.WithAlpha(0.5f));
    const Texture texture(Bitmap::Decode(source.EncodePng()).value());

    const std::string png = Graphics::CaptureSprite(texture.AsSprite(), {50, 30}, WHITE).EncodePng();
    EXPECT_EQ(png.at(25), 2) << "the colour type of a PNG without alpha";
    const Bitmap capture = Bitmap::Decode(png).value();
    ASSERT_EQ(capture.Size(), int2(50, 30));
    EXPECT_THAT(capture.Pixel({10, 29}), LooksLike(RED));
    EXPECT_THAT(capture.Pixel({9, 29}), LooksLike(WHITE)) << "beside the square picture";
    EXPECT_THAT(capture.Pixel({39, 0}), LooksLike(Color{0.5f, 0.5f, 1}));
    EXPECT_THAT(capture.Pixel({10, 0}), LooksLike(WHITE));

    EXPECT_FALSE(Bitmap::Decode(""));
    EXPECT_FALSE(Bitmap::Decode("not a picture"));
    EXPECT_THROW(capture.SavePng(folder / "nowhere/shot.png"), std::runtime_error);
}

// The frame goes into the window unchanged to the last bit, turned neither way and at its place, with black around it.
TEST_F(GraphicsTest, TheWindowShowsTheFrameAsDrawnWithBlackAround) {
    const int2 windowSize{230, 250};
    const int2 origin{10, 30};
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // a window that needs no display
    const GlContext window("Window", windowSize);
    unsetenv("SDL_VIDEODRIVER");
    AddBlock({{0, 0}, {1, 0.5f}}, RED);
    AddBlock({{0.5f, 0.25f}, {2, 1.5f}}, BLUE.WithAlpha(0.6f));
    Spawn<WorldText>(TextStyle::Outlined(30), "Ag").Owner().SetPosition({1.2f, 1.6f, 0});

    Graphics::DrawScene(origin, Screen::Size());
    std::vector<uint8_t> shown(size_t(windowSize.x * windowSize.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, windowSize.x, windowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    Bitmap frame = Graphics::CaptureScene();
    for (int y = 0; y < windowSize.y; ++y) {
        for (int x = 0; x < windowSize.x; ++x) {
            const int2 inFrame = int2(x, y) - origin;
            const bool inside =
                glm::all(glm::greaterThanEqual(inFrame, int2(0))) && glm::all(glm::lessThan(inFrame, frame.Size()));
            static constexpr std::array<uint8_t, 3> NOTHING{};
            const uint8_t* const expected =
                inside ? frame.Row(frame.Size().y - 1 - inFrame.y) + inFrame.x * 4 : NOTHING.data();
            const uint8_t* const pixel = &shown[size_t(y * windowSize.x + x) * 4];
            ASSERT_TRUE(std::equal(pixel, pixel + 3, expected)) << "at " << x << ", " << y << " from the bottom left";
        }
    }
    engine.reset();  // before the window's context goes
}

TEST_F(GraphicsTest, ALineTapersAndIgnoresRepeatedPoints) {
    LineRenderer& line = Spawn<LineRenderer>();
    line.points = {{0, 1}, {1, 1}, {1, 1}, {2, 1}};
    line.startWidth = 1;
    line.endWidth = 0;
    EXPECT_THAT(PixelAt(20, 135), LooksLike(WHITE));
    EXPECT_THAT(PixelAt(150, 135), LooksLike(BLACK));
    EXPECT_THAT(PixelAt(150, 105), LooksLike(WHITE));
}

}  // namespace
