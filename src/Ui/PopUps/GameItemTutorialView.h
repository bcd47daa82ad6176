#pragma once

#include <string>

#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class PooledEmitter;
class TutorialPopUpItemConfigScriptable;

// The one-time pop-up about a new game item: header, sub-header, a description and the item
// itself, with one button that stays disabled until a moment after the pop-up has shown, so a
// tap meant for the board does not dismiss it unread.
class GameItemTutorialView : public UiScreen {
public:
    static constexpr const char* TemplateKey = "Screens/GameItemTutorialPopUp";

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::GameItemTutorialPopUp; }

    // Texts from `cfg`, its item built under the container, the button disabled.
    void Configure(const TutorialPopUpItemConfigScriptable& cfg);
    // The item built by the last Configure; null when none was.
    engine::GameObject* Item() const { return _item.Get(); }
    bool IsButtonEnabled() const;

    void Subscribe() override;
    void Unsubscribe() override;

    engine::Signal<> OnBtnClicked;

    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::Text> _headerTop;
    engine::Ref<engine::Text> _headerBottom;
    engine::Ref<engine::Text> _subheader;
    engine::Ref<engine::Text> _bubbleDescription;
    engine::Ref<UiButton> _btn;
    // Seconds of real time after the show before the button takes taps.
    float _btnActivationDelay = 1.0f;

protected:
    void OnShowStart() override;
    void OnShowEnd() override;
    void OnHideStart() override;

private:
    void SetButtonEnabled(bool enabled);

    engine::Ref<engine::GameObject> _item;
    engine::Ref<PooledEmitter> _shineSfxEmitter;
    engine::Tween _activation;
    UiButton::ListenerId _btnListener = 0;
};

}  // namespace parlor
