#include "engine/platform/EngineHost.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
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
    DeviceProfile::SetCurrent(host->_device);

    if (!options.headless) {
        WindowOptions windowOptions;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        host->_window = Window::TryOpen(windowOptions, error);
        if (!host->_window) return nullptr;
    }

    host->_engine = std::make_unique<Engine>();
    host->_sprites = std::make_unique<SpriteLibrary>();
    if (!options.spriteOverrides.empty()) host->_sprites->LoadOverrides(options.spriteOverrides);
    SpriteLibrary::SetCurrent(host->_sprites.get());
    host->_text = std::make_unique<TextService>();
    ITextMeasurer::SetCurrent(host->_text.get());
    host->_audio = std::make_unique<AudioSystem>(options.headless ? std::make_unique<NullAudioBackend>()
                                                                  : SdlMixerBackend::CreateOrNull());
    host->_audio->Attach(*host->_engine);

    auto& persistent = host->_engine->Scenes().DontDestroyOnLoadScene();
    host->_events = persistent.CreateObject("EventSystem")->AddComponent<EventSystem>();

    if (host->_window) {
        host->_renderer = SdlRenderer::Create(*host->_window, *host->_sprites, *host->_text, error);
        if (!host->_renderer) return nullptr;
    }
    IRenderer* renderer = host->_renderer.get();
    host->_renderPhase = AddDrawListPhase(*host->_engine, host->_list, [renderer](DrawList& list) {
        if (renderer) renderer->Render(list);
    });
    return host;
}

EngineHost::~EngineHost() {
    if (_engine && _renderPhase) _engine->RemovePhaseHandler(_renderPhase);
    if (_audio) _audio->Detach();
    _engine.reset();
    _audio.reset();
    _renderer.reset();  // before its window
    _window.reset();
    if (_text) ITextMeasurer::SetCurrent(nullptr);
    if (_sprites && SpriteLibrary::Current() == _sprites.get()) SpriteLibrary::SetCurrent(nullptr);
    DeviceProfile::SetCurrent(DeviceProfile::Default());
}

Input& EngineHost::GetInput() { return _events->GetInput(); }

bool EngineHost::Step(float dt) {
    if (_window) {
        InputForwarder forward(GetInput());
        if (!_window->PumpEvents(&forward)) return false;
    }
    _engine->Tick(dt);
    return true;
}

bool EngineHost::SaveScreenshot(const std::string& path, std::string& error) {
    if (auto* sdl = dynamic_cast<SdlRenderer*>(_renderer.get())) {
        if (!sdl->SaveWindowPng(path, error)) return false;
        return true;
    }
    SoftwareRenderer software(*_sprites, *_text);
    software.Render(_list);
    if (!software.SavePng(path)) {
        error = "cannot write the screenshot \"" + path + "\"";
        return false;
    }
    return true;
}

}  // namespace engine
