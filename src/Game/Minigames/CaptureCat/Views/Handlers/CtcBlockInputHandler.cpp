/*
 * Turns pointer events on a block into world-space calls on the drag core, and hands itself to
 * that core as its feedback. A press does not grab by itself: OnPointerDown only notifies the
 * widget, and the grab starts in ProceedInput. Drag and release events then pass for as long as
 * the core reports an active pointer.
 */
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"

#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/Common/SynthTone.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "engine/core/Engine.h"
#include "engine/input/PointerEventData.h"
#include "engine/world/Camera.h"

namespace parlor::capturecat {

CtcBlockInputHandler::Clip CtcBlockInputHandler::DefaultSelectClip() {
    // Synthesised on the first call only and then shared by every handler.
    static const Clip clip = SynthTone("ctc_block_select", 0.09f, 520, 1.35f, 0.03f, 0.3f);
    return clip;
}

CtcBlockInputHandler::Clip CtcBlockInputHandler::DefaultDeselectClip() {
    static const Clip clip = SynthTone("ctc_block_deselect", 0.09f, 600, 0.7f, 0.03f, 0.3f);
    return clip;
}

CtcBlockInputHandler::CtcBlockInputHandler(CtcBlockWidget& widget)
    : blockSelectSfx(DefaultSelectClip()), blockDeselectSfx(DefaultDeselectClip()), _widget(&widget), _core(widget) {}

void CtcBlockInputHandler::Initialize(Services services) {
    // Kept as a member because audio and analytics are read from it later; the core's
    // collaborators are copied from there.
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
    // A press that never led to a grab still brings drag events, and these are dropped here.
    if (!_core.IsPointerActive()) return;
    _lastScreen = data.position;
    _core.Drag(ToWorld(data.position), Now());
}

void CtcBlockInputHandler::OnPointerUp(engine::PointerEventData& data) {
    if (!_core.IsPointerActive()) return;
    _lastScreen = data.position;
    _core.Release();
}

// Runs without a pointer check, so the core is stepped between and after pointer events too.
void CtcBlockInputHandler::Update(float dt) { _core.Step(dt); }

// Without a main camera the screen position is passed through unchanged, so callers always get a
// point.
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

// A missing clip, audio service or emitter means silence and does not disturb the drag.
void CtcBlockInputHandler::Play(const Clip& clip) {
    if (!clip || !_services.Audio) return;
    engine::Ref<PooledEmitter> emitter = _services.Audio->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clip);
}

// Analytics is optional; without it the record is dropped.
void CtcBlockInputHandler::TrackDrag(const GameElementDragged& record) {
    if (_services.Analytics) _services.Analytics->TrackEvent(record);
}

void CtcBlockInputHandler::LevelInteractionDone(Vector2Int cell) {
    if (_services.Analytics) _services.Analytics->LevelInteractionDone(cell);
}

}  // namespace parlor::capturecat
