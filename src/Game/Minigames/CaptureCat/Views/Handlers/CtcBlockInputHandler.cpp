#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/Camera.h"

namespace parlor::capturecat {
namespace {

constexpr int Rate = 44100;
constexpr float TwoPi = 6.28318530718f;

// A short soft pluck gliding by `glide`: up for a pick-up, down for a put-down.
CtcBlockInputHandler::Clip Pluck(const std::string& key, float hz, float glide) {
    constexpr float Seconds = 0.09f;
    const auto frames = static_cast<size_t>(Seconds * Rate);
    return std::make_shared<engine::AudioClip>(
        key, frames,
        [=] {
            std::vector<float> out(frames, 0.0f);
            float phase = 0;
            for (size_t i = 0; i < frames; ++i) {
                const float t = static_cast<float>(i) / Rate, k = static_cast<float>(i) / static_cast<float>(frames);
                phase += TwoPi * hz * (1 + (glide - 1) * k) / Rate;
                const float tail = std::min(1.0f, static_cast<float>(frames - i) / (0.015f * Rate));
                out[i] = 0.3f * tail * std::min(1.0f, t / 0.002f) * std::exp(-t / 0.03f) * (std::sin(phase) + 0.3f * std::sin(3 * phase));
            }
            return out;
        },
        Rate);
}

}  // namespace

CtcBlockInputHandler::Clip CtcBlockInputHandler::DefaultSelectClip() {
    static const Clip clip = Pluck("ctc_block_select", 520, 1.35f);
    return clip;
}

CtcBlockInputHandler::Clip CtcBlockInputHandler::DefaultDeselectClip() {
    static const Clip clip = Pluck("ctc_block_deselect", 600, 0.7f);
    return clip;
}

CtcBlockInputHandler::CtcBlockInputHandler(CtcBlockWidget& widget)
    : blockSelectSfx(DefaultSelectClip()), blockDeselectSfx(DefaultDeselectClip()), _widget(&widget), _core(widget) {}

void CtcBlockInputHandler::Initialize(Services services) {
    _services = std::move(services);
    CtcDragCore::Collaborators c;
    c.Layout = _services.Layout;
    c.Commands = _services.Commands;
    c.Feedback = this;
    c.Calculator = _services.Calculator;
    c.Container = _services.Container;
    _core.Initialize(std::move(c));
}

void CtcBlockInputHandler::OnPointerDown(engine::PointerEventData& data) {
    _lastScreen = data.position;
    _widget->NotifyBlockInputStarted(data);
}

void CtcBlockInputHandler::ProceedInput(const engine::PointerEventData& data) {
    _lastScreen = data.position;
    _core.Grab(ToWorld(data.position), Now());
}

void CtcBlockInputHandler::OnDrag(engine::PointerEventData& data) {
    if (!_core.IsPointerActive()) return;
    _lastScreen = data.position;
    _core.Drag(ToWorld(data.position), Now());
}

void CtcBlockInputHandler::OnPointerUp(engine::PointerEventData& data) {
    if (!_core.IsPointerActive()) return;
    _lastScreen = data.position;
    _core.Release();
}

void CtcBlockInputHandler::Update(float dt) { _core.Step(dt); }

engine::Vector2 CtcBlockInputHandler::ToWorld(engine::Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::Main(GetEngine());
    if (!camera) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
    return {world.x, world.y};
}

float CtcBlockInputHandler::Now() const { return static_cast<float>(GetEngine().GetTime().TimeSinceStart()); }

engine::Vector2 CtcBlockInputHandler::ScreenSize() const {
    const engine::Camera* camera = engine::Camera::Main(GetEngine());
    return camera ? camera->ScreenSize() : engine::Vector2{};
}

void CtcBlockInputHandler::Play(const Clip& clip) {
    if (!clip || !_services.Audio) return;
    engine::Ref<PooledEmitter> emitter = _services.Audio->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clip);
}

void CtcBlockInputHandler::TrackDrag(const GameElementDragged& record) {
    if (_services.Analytics) _services.Analytics->TrackEvent(record);
}

void CtcBlockInputHandler::LevelInteractionDone(Vector2Int cell) {
    if (_services.Analytics) _services.Analytics->LevelInteractionDone(cell);
}

}  // namespace parlor::capturecat
