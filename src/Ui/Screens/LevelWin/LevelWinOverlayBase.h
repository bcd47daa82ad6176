#pragma once

#include <functional>

#include "Game/Core/MiniGameType.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace parlor {

class IGlobalAudio;
class IHapticsService;

// What both level-win overlays have: a title, a proceed button and an optional home button, the
// order's counts and the feedback services.
class LevelWinOverlayBase : public engine::Component {
public:
    LevelWinOverlayBase() { _receivesUpdates = false; }

    void SetBaseViews(engine::RectTransform* title, UiButton* button, UiButton* homeButton);

    // Keeps the haptics and takes the interface sounds from the global locator.
    virtual void SetServices(IHapticsService* hapticsService);
    virtual void Configure(MiniGameType miniGameType, int completed, int total, int nextLevelIndex);
    void Subscribe(std::function<void()> proceedBtnClicked, std::function<void()> homeBtnClicked);
    void Unsubscribe();

    // The title pops in from 0.7, shown as the tween starts.
    engine::Tween CreateTitleScale(float duration);
    // The title shrinks to 0.7 and hides.
    engine::Tween CreateTitleScaleDown(float duration);

    UiButton* Button() const { return _btn.Get(); }
    UiButton* HomeButton() const { return _btnHome.Get(); }
    engine::RectTransform* Title() const { return _title.Get(); }
    int Completed() const { return _completed; }
    int Total() const { return _total; }

protected:
    // A scale to 0.7 with an in-back ease that hides the object at its end.
    static engine::Tween ScaleDown(engine::Transform& transform, float duration);

    IHapticsService* Haptics() const { return _hapticsService; }
    IGlobalAudio* GlobalAudio() const { return _globalAudio; }

    engine::Ref<engine::RectTransform> _title;
    engine::Ref<UiButton> _btn;
    engine::Ref<UiButton> _btnHome;
    int _completed = 0;
    int _total = 0;

private:
    IHapticsService* _hapticsService = nullptr;
    IGlobalAudio* _globalAudio = nullptr;
    UiButton::ListenerId _proceedListener = 0;
    UiButton::ListenerId _homeListener = 0;
};

}  // namespace parlor
