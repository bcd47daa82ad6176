#pragma once

#include <memory>

#include "Game/Minigames/CaptureCat/Views/Handlers/CtcDragCore.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragFeedback.h"
#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"

namespace engine {
class AudioClip;
}

namespace parlor {
class IAnalyticsService;
class IAudioService;
}  // namespace parlor

namespace parlor::capturecat {

class CtcBlockWidget;

// A finger on one block: the event system's press, drag and release on the block's collider,
// turned into world positions through the camera and handed to the drag core. The press only
// tells the widget; the game widget's gates decide whether ProceedInput grabs.
class CtcBlockInputHandler : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler,
                             private ICtcDragFeedback {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    explicit CtcBlockInputHandler(CtcBlockWidget& widget);

    struct Services {
        ICtcDragLayout* Layout = nullptr;
        CommandService* Commands = nullptr;
        IAudioService* Audio = nullptr;
        IAnalyticsService* Analytics = nullptr;
        std::shared_ptr<CtcBlockMovementCalculator> Calculator;
        std::shared_ptr<CaptureCatModelContainer> Container;
    };
    void Initialize(Services services);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void ProceedInput(const engine::PointerEventData& data);

    void DeselectIfActive() { _core.DeselectIfActive(); }
    void FinalizeSlideIfActive() { _core.FinalizeSlideIfActive(); }
    void ForceFinalizeOnTimeUp() { _core.ForceFinalizeOnTimeUp(); }

    CtcBlockWidget& Widget() const { return *_widget; }
    CtcDragCore& Core() { return _core; }
    const CtcDragCore& Core() const { return _core; }
    CtcDragTuning& Tuning() { return _core.Tuning(); }

    // Synthesized on first play; the template may set others.
    Clip blockSelectSfx;
    Clip blockDeselectSfx;
    static Clip DefaultSelectClip();
    static Clip DefaultDeselectClip();

protected:
    void Update(float dt) override;

private:
    engine::Vector2 ToWorld(engine::Vector2 screen) const;
    float Now() const;
    void Play(const Clip& clip);

    void PlayGrabSound() override { Play(blockSelectSfx); }
    void PlayReleaseSound() override { Play(blockDeselectSfx); }
    engine::Vector2 PointerScreenPosition() const override { return _lastScreen; }
    engine::Vector2 ScreenSize() const override;
    void TrackDrag(const GameElementDragged& record) override;
    void LevelInteractionDone(Vector2Int cell) override;

    CtcBlockWidget* _widget;
    CtcDragCore _core;
    Services _services;
    engine::Vector2 _lastScreen;
};

}  // namespace parlor::capturecat
