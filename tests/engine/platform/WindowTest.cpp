/*
 * Opens real SDL windows, puts made-up SDL events on the queue and checks what PumpEvents hands to
 * an input sink. RecordingSink turns each callback into an entry of one list, so both the order
 * and the content of the calls can be compared. The tests that need a window skip themselves when
 * DISPLAY is unset or empty, and under the address sanitizer. Two further tests need no display:
 * one parses window sizes, the other hides the display variables and expects an error.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IInputSink.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/RendererFactory.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "support/Sanitizers.h"

namespace {

using namespace engine;

// Removes an environment variable for the life of the object and puts the old value back at the
// end, so later tests in the same process still find their display.
class ScopedUnset {
public:
    explicit ScopedUnset(const char* name) : _name(name) {
        // The value is copied before the unset, because the pointer from getenv may not outlive a
        // change to the environment.
        if (const char* old = std::getenv(name)) _old = old;
        ::unsetenv(name);
    }
    ~ScopedUnset() {
        if (_old) ::setenv(_name, _old->c_str(), 1);
    }

private:
    // The pointer is kept, not the characters, so the name must outlive the object; the callers
    // pass literals.
    const char* _name;
    // Stays empty when the variable was not set, and the destructor then leaves it unset.
    std::optional<std::string> _old;
};

// Writes each sink call down in order of arrival. Calls without a pointer or key store -1 as the
// id, and key calls store the key code there.
struct RecordingSink : IInputSink {
    void PointerDown(int id, Vector2 p) override { events.push_back({"down", id, p}); }
    void PointerMove(int id, Vector2 p) override { events.push_back({"move", id, p}); }
    void PointerUp(int id, Vector2 p) override { events.push_back({"up", id, p}); }
    void Back() override { events.push_back({"back", -1, {}}); }
    void KeyDown(int key) override { events.push_back({"key down", key, {}}); }
    void KeyUp(int key) override { events.push_back({"key up", key, {}}); }
    // The view is copied into a string, since the entry is read after the call has returned.
    void Text(std::string_view utf8) override { events.push_back({"text", -1, {}, std::string(utf8)}); }
    void Erase() override { events.push_back({"erase", -1, {}}); }
    struct Event {
        std::string kind;
        int id;
        Vector2 position;
        std::string text = {};
    };
    std::vector<Event> events;
};

TEST(WindowOptionsTest, SizeFromTheCommandLine) {
    struct Case {
        const char* text;
        bool ok;
        int width, height;
    };
    // A size that is refused leaves the defaults of 540 x 960 alone, both numbers together: "100x"
    // does not set the width to 100. A capital X separates as well as a small one, and zero or
    // negative sides are refused.
    for (Case c : {Case{"720x1280", true, 720, 1280}, Case{"300X500", true, 300, 500}, Case{"720", false, 540, 960},
                   Case{"x100", false, 540, 960}, Case{"100x", false, 540, 960}, Case{"0x100", false, 540, 960},
                   Case{"-5x100", false, 540, 960}, Case{"10x10x10", false, 540, 960}, Case{"ax b", false, 540, 960}}) {
        WindowOptions options;
        EXPECT_EQ(options.SetSize(c.text), c.ok) << c.text;
        EXPECT_EQ(options.width, c.width) << c.text;
        EXPECT_EQ(options.height, c.height) << c.text;
    }
}

TEST(WindowTest, WithoutADisplayTheErrorSaysHowToRun) {
    ScopedUnset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    std::string error;
    EXPECT_EQ(Window::TryOpen({}, error), nullptr);
    EXPECT_EQ(error, "no display: run with --headless");
}

TEST(WindowTest, OpensRendersAndTurnsTheMouseIntoPointerZero) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY; run the tests under xvfb-run to cover the window";
#if PARLOR_ADDRESS_SANITIZER
    // SDL's X11 video start-up leaks inside libdbus and the GL drivers, which fails the whole run.
    GTEST_SKIP() << "the X11 video stack leaks under LeakSanitizer";
#endif
    std::string error;
    auto window = Window::TryOpen({}, error);
    ASSERT_NE(window, nullptr) << error;
    SpriteLibrary sprites;
    TextService text;
    // The renderer is given the window as a raw pointer, so the window has to stay alive while the
    // renderer is in use.
    auto renderer = RendererFactory::Create(RenderMode::Window, sprites, text, window.get(), error);
    ASSERT_NE(renderer, nullptr) << error;

    DrawList list;  // 1080 x 1920, twice the window's default size
    renderer->Render(list);
    EXPECT_EQ(renderer->FrameCount(), 1);
    EXPECT_GT(renderer->OutputWidth(), 0);
    EXPECT_NEAR(static_cast<float>(renderer->OutputWidth()) / renderer->OutputHeight(), 1080.0f / 1920, 0.01f);

    Uint32 id = SDL_GetWindowID(window->Handle());
    auto push = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The motion event always claims the left button is held, so the first move below is
            // ignored because no press came before it, not because of its state.
            e.motion.windowID = id, e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = id, e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    push(SDL_MOUSEMOTION, 10, 10);  // not pressed: no pointer yet
    push(SDL_MOUSEBUTTONDOWN, 100, 200);
    push(SDL_MOUSEMOTION, 110, 220);
    push(SDL_MOUSEBUTTONUP, 110, 220);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    RecordingSink sink;
    EXPECT_TRUE(window->PumpEvents(&sink));
    // Five events went in and four come out: the move before the press is dropped, and Escape
    // arrives as a back call.
    ASSERT_EQ(sink.events.size(), 4u);
    EXPECT_EQ(sink.events[0].kind, "down");
    EXPECT_EQ(sink.events[1].kind, "move");
    EXPECT_EQ(sink.events[2].kind, "up");
    EXPECT_EQ(sink.events[3].kind, "back");
    EXPECT_EQ(sink.events[0].id, 0);
    // Positions arrive in list pixels: the 540-point-wide window shows the 1080-pixel list.
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Handle(), &w, &h);
    // List pixels per window point, taken from the side that fits tighter. At 540 x 960 both
    // ratios are 2, so a press at x = 100 arrives at about 200.
    float scale = std::min(1080.0f / w, 1920.0f / h);
    EXPECT_NEAR(sink.events[0].position.x, 100 * scale, scale + 1);

    // A Ctrl-drag adds pointer 1, mirrored through the centre of the 1080 x 1920 picture.
    sink.events.clear();
    // Pushed events do not change SDL's own modifier state, so Ctrl is set by hand and cleared
    // again after the pump, before it can affect later events.
    SDL_SetModState(KMOD_LCTRL);
    push(SDL_MOUSEBUTTONDOWN, 100, 200);
    push(SDL_MOUSEBUTTONUP, 100, 200);
    window->PumpEvents(&sink);
    SDL_SetModState(KMOD_NONE);
    // One press and one release give two entries each, with pointer 1 second in each pair.
    ASSERT_EQ(sink.events.size(), 4u);
    EXPECT_EQ(sink.events[1].kind, "down");
    EXPECT_EQ(sink.events[1].id, 1);
    // With a scale of 2, pointer 0 at x = 200 puts pointer 1 at 1080 - 200 = 880.
    EXPECT_FLOAT_EQ(sink.events[1].position.x, 1080 - sink.events[0].position.x);
    EXPECT_FLOAT_EQ(sink.events[1].position.y, 1920 - sink.events[0].position.y);
    EXPECT_EQ(sink.events[3].id, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A quit event makes the pump return false, and CloseRequested() keeps the answer for later
    // callers.
    EXPECT_FALSE(window->PumpEvents(&sink));
    EXPECT_TRUE(window->CloseRequested());
    // The renderer was created on this window, so it is released first.
    renderer.reset();
}

// Typed text reaches the sink only while text input is on, in SDL's events of at most 31 bytes
// cut between characters; while it is on, letters are text and not development keys.
TEST(WindowTest, TextInputFollowsItsSwitchAndNeverCutsACharacter) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY; run the tests under xvfb-run to cover the window";
#if PARLOR_ADDRESS_SANITIZER
    GTEST_SKIP() << "the X11 video stack leaks under LeakSanitizer";
#endif
    std::string error;
    auto window = Window::TryOpen({}, error);
    ASSERT_NE(window, nullptr) << error;
    Uint32 id = SDL_GetWindowID(window->Handle());
    auto pushKey = [id](SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = id;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    };
    RecordingSink sink;
    EXPECT_FALSE(window->IsTextInputActive());
    window->PushText("ab");
    window->PushErase();
    pushKey(SDLK_q);
    window->PumpEvents(&sink);
    // The one event left is the Q key, which comes through as a key because text input is off.
    ASSERT_EQ(sink.events.size(), 1u) << "text and erase are dropped while text input is off";
    EXPECT_EQ(sink.events[0].kind, "key down");

    sink.events.clear();
    window->SetTextInputActive(true);
    // 20 two-byte characters: 40 bytes, cut after the 15th character (30 bytes), not inside the 16th.
    std::string name;
    // Each round adds one accented letter of two bytes.
    for (int i = 0; i < 20; ++i) name += "\xC3\xA9";
    window->PushText(name);
    window->PushErase();
    pushKey(SDLK_q);
    window->PumpEvents(&sink);
    // The name arrives as two text events, then the erase. The Q key press adds nothing this time,
    // since text input is on.
    ASSERT_EQ(sink.events.size(), 3u);
    EXPECT_EQ(sink.events[0].kind, "text");
    EXPECT_EQ(sink.events[0].text.size(), 30u);
    // The remaining 5 characters take 10 bytes, and the two pieces joined give the name back
    // unchanged.
    EXPECT_EQ(sink.events[1].text.size(), 10u);
    EXPECT_EQ(sink.events[0].text + sink.events[1].text, name);
    EXPECT_EQ(sink.events[2].kind, "erase");

    window->SetTextInputActive(false);
    EXPECT_FALSE(window->IsTextInputActive());
}

}  // namespace
