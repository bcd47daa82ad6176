#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/DeviceProfile.h"
#include "engine/platform/RendererChoice.h"
#include "engine/render/DrawList.h"

namespace engine {

class AudioSystem;
class DeferredAudioBackend;
class Engine;
class EventSystem;
class Input;
class SdlRenderer;
class SpriteLibrary;
class TextService;
class Window;

struct HostOptions {
    bool headless = true;
    int width = 540;    // window size in points; also the frame size without a device profile
    int height = 960;
    std::string device;  // device profile name; its screen size becomes the frame size
    std::string spriteOverrides;  // folder of PNGs replacing procedural sprites, if any
    std::string spriteFolder;     // folder of further PNG sprites, read when first drawn, if any
    RendererChoice renderer = RendererChoice::Auto;  // what the window draws with
};

// Everything a running game needs around the engine: sprites, text, audio, input through a
// persistent event system, a draw list built every frame, and a window or nothing to show it in.
// Headless hosts draw nothing per frame; a screenshot rasterises the last frame on demand.
class EngineHost {
public:
    // Null with `error` set when a window was asked for and cannot be opened.
    static std::unique_ptr<EngineHost> Create(const HostOptions& options, std::string& error);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    Engine& GetEngine() { return *_engine; }
    Input& GetInput();
    SpriteLibrary& Sprites() { return *_sprites; }
    TextService& Text() { return *_text; }
    AudioSystem& Audio() { return *_audio; }
    const DeviceProfile& Device() const { return _device; }
    bool IsHeadless() const { return !_window; }
    const DrawList& LastFrame() const { return _list; }
    int FrameWidth() const { return _list.width; }
    int FrameHeight() const { return _list.height; }

    // One frame: window events, then Engine::Tick (whose render phase builds and shows the frame).
    // False once the window was closed. A minimised window builds frames but draws none.
    bool Step(float dt);
    // Whether the last Step drew and presented a frame: false headless, while minimised, and
    // when the frame was the same as the one shown, so a loop knows to wait for the next.
    bool LastStepPresented() const { return _presented; }
    // The window's renderer (null headless): what its last frame drew, for benchmarks.
    const SdlRenderer* WindowRenderer() const { return _sdlRenderer.get(); }
    // The next frame is drawn even if it is unchanged (nothing when headless).
    void RedrawNextFrame();
    // Pointer 0 pressed, moved or released at a point in window points: with a window, as its
    // mouse events (handled by the next Step, as a player's mouse would be); headless, injected
    // into the input.
    void PressMouse(Vector2 point);
    void MoveMouse(Vector2 point);
    void ReleaseMouse(Vector2 point);
    // Typed text and the erase key, for the focused text field: through the window's text input
    // when there is a window (handled at the next Step), else into the input at once.
    void TypeText(std::string_view utf8);
    void PressErase();
    // While the window is minimised, sleeps until an event arrives or `timeoutMs` has passed.
    void WaitWhileHidden(int timeoutMs);
    // The last frame as a PNG: read back from the window, or rasterised when headless.
    bool SaveScreenshot(const std::string& path, std::string& error);

private:
    EngineHost() = default;
    void Present(const DrawList& list);

    DeviceProfile _device;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<SpriteLibrary> _sprites;
    std::unique_ptr<TextService> _text;
    std::unique_ptr<AudioSystem> _audio;
    std::unique_ptr<Window> _window;
    std::unique_ptr<SdlRenderer> _sdlRenderer;
    EventSystem* _events = nullptr;
    DeferredAudioBackend* _soundDevice = nullptr;  // until the first presented frame starts its opening
    int _stepsBeforeSound = 0;
    DrawList _list;
    int _renderPhase = 0;
    bool _presented = false;
};

}  // namespace engine
