/*
 * Checks that partial redraws leave the right picture on a real display. The fixture starts a
 * private Xvfb server that keeps its screen in a file, points SDL at it through the environment,
 * and opens a window with the software renderer. The test draws a run of changing frames, then
 * compares the renderer's own surface, saved as a PNG, with the same area read from the screen
 * file. Teardown has to go in order: renderer, window, server, environment, and last the directory
 * that holds the screen file.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "support/DrawItems.h"
#include "support/Sanitizers.h"

namespace {

namespace fs = std::filesystem;

// An X server of the test's own whose screen is kept as an XWD file (`-fbdir`): what the display
// shows, read without going through the client that drew it.
class PresentTestXServer {
public:
    // Stopping twice does no harm, so this also covers a server that TearDown has already stopped.
    ~PresentTestXServer() { Stop(); }

    // The display's name (":N"), or "" when no server could be started.
    std::string Start(const fs::path& dir) {
        // The server writes its display number into this pipe, and reading it also waits until the
        // server has got that far.
        int ready[2];
        if (::pipe(ready) != 0) return "";
        const std::string fd = std::to_string(ready[1]);
        const std::string fbdir = dir.string();
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            // With -displayfd the server picks a free display number itself, so parallel runs do
            // not collide. -noreset keeps it from resetting when its last client leaves.
            const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-fbdir", fbdir.c_str(), "-screen", "0", "640x800x24",
                                  "-nolisten", "tcp", "-noreset", nullptr};
            ::execvp(argv[0], const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::close(ready[1]);
        std::string number;
        // Reading ends at the newline after the number. If the server cannot be executed, the
        // child exits, the write end closes, and the read returns 0 with the number still empty.
        char c = 0;
        while (_pid > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(ready[0]);
        // Collects the child that gave no number, so it does not linger.
        if (number.empty()) Stop();
        return number.empty() ? "" : ":" + number;
    }

    void Stop() {
        // Covers a server never started, a failed fork and a second call. It matters because kill
        // with -1 would signal every process it is allowed to.
        if (_pid <= 0) return;
        ::kill(_pid, SIGTERM);
        // Waiting for the exit keeps the child from staying behind as a zombie.
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
};

uint32_t PresentTestBigEndian(const std::vector<char>& bytes, size_t at) {
    uint32_t v = 0;
    // The cast to unsigned keeps a byte above 127 from being sign-extended over the bits already
    // gathered.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

// The screen's pixels in (x, y, w, h), opaque, from an XWD file of a 24-bit screen; empty when the
// file is not one.
std::optional<engine::Bitmap> PresentTestScreenArea(const fs::path& file, int x, int y, int w, int h) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last header field read is number 19, which ends at byte 80, so 100 bytes are enough for
    // the reads below.
    if (bytes.size() < 100) return std::nullopt;
    // Header fields are 4-byte big-endian numbers, whatever the byte order of the pixels.
    auto field = [&](int index) { return PresentTestBigEndian(bytes, static_cast<size_t>(index) * 4); };
    const uint32_t headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7);
    const uint32_t bitsPerPixel = field(11), bytesPerLine = field(12), redMask = field(14), greenMask = field(15),
                   blueMask = field(16), colors = field(19);
    if (bitsPerPixel != 32 || redMask != 0xff0000 || greenMask != 0xff00 || blueMask != 0xff) return std::nullopt;
    // The pixels follow the header and a colour table of 12 bytes an entry.
    const size_t start = headerSize + static_cast<size_t>(colors) * 12;
    // The signs are tested first, because the casts would turn a negative sum into a huge number.
    if (x < 0 || y < 0 || static_cast<uint32_t>(x + w) > width || static_cast<uint32_t>(y + h) > height ||
        bytes.size() < start + static_cast<size_t>(bytesPerLine) * height)
        return std::nullopt;
    engine::Bitmap area(w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Rows are stepped by the stored line length, which may be more than width times 4.
            const size_t at = start + static_cast<size_t>(y + row) * bytesPerLine + static_cast<size_t>(x + col) * 4;
            uint32_t v = 0;
            for (size_t i = 0; i < 4; ++i) {
                const uint32_t b = static_cast<uint8_t>(bytes[at + i]);
                // Byte order 0 means the lowest byte comes first: bytes 30 20 10 00 in hex give
                // 0x102030, that is red 10, green 20, blue 30.
                v |= byteOrder == 0 ? b << (8 * i) : b << (8 * (3 - i));
            }
            area.SetPixel(col, row, {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255});
        }
    return area;
}

// SDL's software renderer sends the display only the boxes a partial frame redrew; what the X
// server shows must still be the renderer's whole surface.
class SdlRendererPresentTest : public ::testing::Test {
protected:
    void SetUp() override {
#if PARLOR_ADDRESS_SANITIZER
        GTEST_SKIP() << "the X libraries leak under LeakSanitizer";
#endif
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        _dir = fs::temp_directory_path() / ("parlor-present-" + std::to_string(::getpid()));
        fs::create_directories(_dir);
        const std::string display = _server.Start(_dir);
        if (display.empty()) GTEST_SKIP() << "no display: Xvfb could not be started";
        // The old values are noted before they are overwritten; a variable that was not set is
        // stored as empty, so that TearDown unsets it again.
        for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER"})
            if (const char* old = std::getenv(name)) _old.emplace_back(name, old);
            else _old.emplace_back(name, std::nullopt);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string error;
        engine::WindowOptions options;
        options.width = 270, options.height = 480;
        window = engine::Window::TryOpen(options, error);
        if (!window) GTEST_SKIP() << "no window on the display: " << error;
        renderer = engine::SdlRenderer::Create(*window, sprites, text, error, engine::RendererChoice::Software);
        ASSERT_NE(renderer, nullptr) << error;
        // Without partial redraws the comparison would pass without testing anything.
        ASSERT_TRUE(renderer->RedrawsOnlyDamage());
    }

    // This runs after a skipped SetUp too, when the renderer, the window and the saved variables
    // may still be empty.
    void TearDown() override {
        // The renderer and the window go while the server is still running, since closing them
        // talks to it.
        renderer.reset();
        window.reset();
        _server.Stop();
        for (const auto& [name, value] : _old)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }

    // The renderer's surface as it stands (its screenshot).
    engine::Bitmap Surface() {
        // The surface goes through a PNG file, which keeps opaque pixels exactly.
        const fs::path path = _dir / "surface.png";
        std::string error;
        EXPECT_TRUE(renderer->SaveWindowPng(path.string(), error)) << error;
        auto bitmap = engine::Bitmap::Load(path.string());
        return bitmap ? *bitmap : engine::Bitmap();
    }

    // Pixels where the screen differs from the surface.
    int PixelsTheScreenDiffersIn() {
        int x = 0, y = 0;
        // The file holds the whole screen, so the window's position on it says where to cut.
        SDL_GetWindowPosition(window->Handle(), &x, &y);
        const engine::Bitmap surface = Surface();
        auto screen = PresentTestScreenArea(_dir / "Xvfb_screen0", x, y, surface.Width(), surface.Height());
        EXPECT_TRUE(screen.has_value()) << "the screen file is not a 24-bit XWD image holding the window";
        // Returns -1 when there is nothing to compare, which cannot be mistaken for the 0 of a
        // perfect match.
        if (!screen || surface.Empty()) return -1;
        int differ = 0;
        for (int py = 0; py < surface.Height(); ++py)
            for (int px = 0; px < surface.Width(); ++px) {
                const engine::Rgba8 a = surface.Pixel(px, py), b = screen->Pixel(px, py);
                // Alpha is left out, as the screen's pixels are given 255 when read.
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++differ;
            }
        return differ;
    }

    engine::SpriteLibrary sprites;
    engine::TextService text;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::SdlRenderer> renderer;

private:
    fs::path _dir;
    PresentTestXServer _server;
    std::vector<std::pair<std::string, std::optional<std::string>>> _old;
};

// A level under a pop-up: its dimmer, then the panel growing in and a label moving over it, each
// frame redrawing a part; then still frames, which send nothing.
TEST_F(SdlRendererPresentTest, TheScreenShowsTheSurfaceAfterPartialRedraws) {
    using ::parlor::test::AxisQuad;
    // Builds one frame from two values: how far the pop-up has grown, 0 to 1, and the y of the
    // label. The rest is the same in every frame, the dimmer included, so it causes no damage
    // itself.
    auto frame = [&](float grown, float labelY) {
        engine::DrawList list;
        list.width = 540;
        list.height = 960;
        list.clearColor = {0.2f, 0.3f, 0.35f, 1};
        list.Add(AxisQuad(30, 120, 510, 860, {0.9f, 0.85f, 0.7f, 1}, "panel"));
        for (int i = 0; i < 4; ++i)
            list.Add(AxisQuad(70.0f + i * 110, 300, 150.0f + i * 110, 380, {0.3f + 0.15f * i, 0.5f, 0.8f, 1}, "capsule"));
        list.Add(AxisQuad(0, 0, 540, 960, {0, 0, 0, 0.5f}));
        // Half the pop-up's side, from 40 at the start to 200 when fully grown; step 4 of 8 gives
        // 120.
        const float half = 40 + 160 * grown;
        list.Add(AxisQuad(270 - half, 480 - half, 270 + half, 480 + half, {1, 1, 1, 0.95f}, "rounded_rect"));
        list.Add(AxisQuad(233, labelY, 307, labelY + 31, {0.9f, 0.4f, 0.2f, 0.8f}, "circle"));
        return list;
    };
    // The first frame has no earlier one to differ from, so it is drawn before partial frames are
    // counted.
    renderer->Render(frame(0, 100));
    ASSERT_TRUE(renderer->LastRenderPresented());
    const double whole = static_cast<double>(renderer->OutputWidth()) * renderer->OutputHeight();
    int partial = 0;
    for (int step = 1; step <= 12; ++step) {
        // The pop-up stops growing at step 8, but the label moves 37 pixels at every step, so
        // steps 9 to 12 still change something.
        renderer->Render(frame(std::min(1.0f, step / 8.0f), 100.0f + 37.0f * static_cast<float>(step)));
        if (renderer->LastRenderPresented() && renderer->LastFrameDamagedArea() < whole) ++partial;
    }
    EXPECT_GE(partial, 10) << "the frames were meant to redraw in part";
    // Repeats step 12 exactly, with the pop-up at 1 and the label at 100 + 444 = 544, so nothing
    // is damaged and nothing is sent.
    renderer->Render(frame(1, 100 + 37 * 12));
    EXPECT_FALSE(renderer->LastRenderPresented());
    // Checked after the whole run, so a box that one of the partial frames failed to send would
    // show up here unless a later frame covered it.
    EXPECT_EQ(PixelsTheScreenDiffersIn(), 0);
}

}  // namespace
