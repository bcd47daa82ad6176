#include "engine/platform/EngineHost.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/DeferredAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/InputForwarder.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/world/BuildDrawList.h"

namespace engine {

namespace {

// The sound device, opened on its own thread once asked to; its clips are synthesized there once
// it has opened, so a clip's first play does not synthesize it on the frame.
std::unique_ptr<DeferredAudioBackend> SoundDevice(const AudioClipLibrary& library) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const auto& key : library.Keys()) clips.push_back(library.Get(key));
    return std::make_unique<DeferredAudioBackend>([clips = std::move(clips)] {
        auto device = SdlAudioBackend::CreateOrNull();
        if (device->Name() != "null")
            for (const auto& clip : clips) clip->Samples();
        return device;
    }, DeferredAudioBackend::Opening::OnRequest);
}

}  // namespace

std::unique_ptr<EngineHost> EngineHost::Create(const HostOptions& options, std::string& error) {
    std::unique_ptr<EngineHost> host(new EngineHost());
    if (!options.device.empty()) {
        const DeviceProfile* profile = DeviceProfile::Find(options.device);
        if (!profile) {
            error = "unknown device profile \"" + options.device + "\"";
            return nullptr;
        }
        host->_device = *profile;
        host->_list.width = profile->width;
        host->_list.height = profile->height;
    } else {
        host->_device = DeviceProfile::Default();
        host->_device.width = options.width;
        host->_device.height = options.height;
        host->_list.width = options.width;
        host->_list.height = options.height;
    }
    host->_device.machine = DeviceProfile::ReadMachine();
    host->_device.renderer = "Software (headless)";

    // What the first frame needs comes first: the window and its renderer. Sprites are drawn
    // when first asked for, and the sound device opens on its own thread, started by the frame
    // after the first one presented, so that the audio drivers SDL loads do not compete with the
    // GL driver's for the first frame.
    host->_sprites = std::make_unique<SpriteLibrary>();
    if (!options.spriteOverrides.empty()) host->_sprites->LoadOverrides(options.spriteOverrides);
    if (!options.spriteFolder.empty()) host->_sprites->AddFolder(options.spriteFolder);
    SpriteLibrary::SetCurrent(host->_sprites.get());
    host->_text = std::make_unique<TextService>();
    ITextMeasurer::SetCurrent(host->_text.get());
    if (options.headless) {
        // Nothing is heard headless, so no clip is ever synthesized.
        host->_audio = std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>());
    } else {
        WindowOptions windowOptions;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        host->_window = Window::TryOpen(windowOptions, error);
        if (!host->_window) return nullptr;
        host->_audio = std::make_unique<AudioSystem>(nullptr);
        auto device = SoundDevice(host->_audio->Clips());
        host->_soundDevice = device.get();
        host->_audio->SetBackend(std::move(device));
        host->_sdlRenderer = SdlRenderer::Create(*host->_window, *host->_sprites, *host->_text, error, options.renderer);
        if (!host->_sdlRenderer) return nullptr;
        host->_device.renderer = "SDL " + host->_sdlRenderer->BackendName();
        host->_device.refreshRate = host->_window->RefreshRate();
    }
    DeviceProfile::SetCurrent(host->_device);

    host->_engine = std::make_unique<Engine>();
    host->_audio->Attach(*host->_engine);

    auto& persistent = host->_engine->Scenes().DontDestroyOnLoadScene();
    host->_events = persistent.CreateObject("EventSystem")->AddComponent<EventSystem>();

    EngineHost* self = host.get();
    host->_renderPhase = AddDrawListPhase(*host->_engine, host->_list, [self](DrawList& list) { self->Present(list); });
    return host;
}

EngineHost::~EngineHost() {
    if (_engine && _renderPhase) _engine->RemovePhaseHandler(_renderPhase);
    if (_audio) _audio->Detach();
    _engine.reset();
    _audio.reset();
    _sdlRenderer.reset();  // before its window
    _window.reset();
    if (_text) ITextMeasurer::SetCurrent(nullptr);
    if (_sprites && SpriteLibrary::Current() == _sprites.get()) SpriteLibrary::SetCurrent(nullptr);
    DeviceProfile::SetCurrent(DeviceProfile::Default());
}

Input& EngineHost::GetInput() { return _events->GetInput(); }

void EngineHost::PressMouse(Vector2 point) {
    if (_window)
        _window->PushMouseButton(true, point);
    else
        GetInput().InjectPointerDown(Input::MousePointer, point);
}

void EngineHost::MoveMouse(Vector2 point) {
    if (_window)
        _window->PushMouseMotion(point);
    else
        GetInput().InjectPointerMove(Input::MousePointer, point);
}

void EngineHost::ReleaseMouse(Vector2 point) {
    if (_window)
        _window->PushMouseButton(false, point);
    else
        GetInput().InjectPointerUp(Input::MousePointer, point);
}

void EngineHost::TypeText(std::string_view utf8) {
    if (_window)
        _window->PushText(utf8);
    else
        GetInput().InjectText(std::string(utf8));
}

void EngineHost::PressErase() {
    if (_window)
        _window->PushErase();
    else
        GetInput().InjectErase();
}

bool EngineHost::Step(float dt) {
    // A window that presents nothing (minimised from the start) still gets its sound in a second.
    if (_soundDevice && (_presented || ++_stepsBeforeSound > 60)) {
        if (&_audio->Backend() == _soundDevice) _soundDevice->StartOpening();
        _soundDevice = nullptr;
    }
    _presented = false;
    if (_window) {
        // The window's text input follows the focused field, before its events are read.
        _window->SetTextInputActive(GetInput().IsTextInputActive());
        InputForwarder forward(GetInput());
        if (!_window->PumpEvents(&forward)) return false;
        if (_window->TakeExposed()) _sdlRenderer->Invalidate();
    }
    _engine->Tick(dt);
    return true;
}

void EngineHost::Present(const DrawList& list) {
    if (!_sdlRenderer) return;
    // Nobody sees a minimised or backgrounded window: its frames are not drawn.
    if (_window->Minimized() || Application::IsPaused()) return;
    _sdlRenderer->Render(list);
    _presented = _sdlRenderer->LastRenderPresented();
}

void EngineHost::RedrawNextFrame() {
    if (_sdlRenderer) _sdlRenderer->Invalidate();
}

void EngineHost::WaitWhileHidden(int timeoutMs) {
    if (_window && (_window->Minimized() || Application::IsPaused())) _window->WaitForEvent(timeoutMs);
}

bool EngineHost::SaveScreenshot(const std::string& path, std::string& error) {
    if (_sdlRenderer) return _sdlRenderer->SaveWindowPng(path, error);
    SoftwareRenderer software(*_sprites, *_text);
    software.Render(_list);
    std::string reason;
    if (!software.SavePng(path, &reason)) {
        error = "cannot write the screenshot \"" + path + "\": " + reason;
        return false;
    }
    return true;
}

}  // namespace engine
