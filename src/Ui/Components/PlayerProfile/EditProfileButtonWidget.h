#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Text;
}  // namespace engine

namespace parlor {

class CommandService;
class PlayerProfileDataProvider;
class UiButton;

// The player's display name on a button; follows every name change. A click is handed to
// whoever opens the profile editor.
class EditProfileButtonWidget : public VTWidget<VoidType> {
public:
    // Set by the object template.
    void SetViews(UiButton* button, engine::Text* nameText);
    UiButton* Button() const { return _button.Get(); }
    engine::Text* NameText() const { return _nameText.Get(); }

    void Setup();
    engine::Task<void> Prepare() override;
    void Dispose() override;

    engine::Signal<>& Clicked() { return _clicked; }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    void ShowName();

    engine::Ref<UiButton> _button;
    engine::Ref<engine::Text> _nameText;
    PlayerProfileDataProvider* _playerProfileDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    engine::Connection _commandExecuted;
    engine::Signal<> _clicked;
};

}  // namespace parlor
