#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace parlor {

class ConfigService;
class RedDotWidget;
class UiButton;

// The main menu's way into the player's profile: opens the profile popup and carries the
// profile's red dot. It cannot be pressed while the start config keeps the profile off.
class PlayerProfileEntryButtonWidget : public VTWidget<VoidType> {
public:
    static constexpr const char* ButtonId = "MainMenu.Profile";
    static constexpr const char* RedDotId = "profile";

    // The button with its red dot on `root`, for screens that hold one in their template.
    static PlayerProfileEntryButtonWidget& Build(engine::GameObject& root);

    void SetViews(UiButton* button, RedDotWidget* redDot);
    UiButton* Button() const { return _button.Get(); }
    RedDotWidget* RedDot() const { return _redDot.Get(); }

    void Setup();
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    void OnButtonClicked();

    engine::Ref<UiButton> _button;
    engine::Ref<RedDotWidget> _redDot;
    ConfigService* _configService = nullptr;
};

}  // namespace parlor
