#pragma once

#include <optional>
#include <string>

#include "Ui/Components/UiButton.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class Graphic;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

// A character with a message bubble that can wait for a tap (with a tap-to-continue hint) before
// the flow goes on, and that hides with an animation.
class ChefView : public engine::Component {
public:
    static constexpr const char* TemplateKey = "Widgets/ChefView";
    static constexpr const char* HideTriggerName = "Hide";
    static constexpr float HideSeconds = 32 / 60.0f;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    ChefView() { _receivesUpdates = false; }

    // Waiting: the hint shows, the character takes taps and the close button ends the wait.
    void ConfigureForClick(bool waitForClick);
    // The message shown; completes at the tap when one is awaited, else at once.
    engine::Task<void> Show(std::string message);
    void Hide();
    bool IsWaitingForClick() const { return _completionSource.has_value(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }
    engine::Text* MessageText() const { return _message.Get(); }

    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Graphic> _graphics;
    engine::Ref<engine::GameObject> _tapToContinue;
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<engine::Animator> _animator;

private:
    void OnCloseClicked();

    std::optional<engine::TaskCompletionSource<void>> _completionSource;
    UiButton::ListenerId _closeListener = 0;
    engine::Tween _hide;
};

}  // namespace parlor
