#pragma once

#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Schemas/GeneratedCode/MainMenuInteracted.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace parlor {

class BottomBarWidget;
class UiButton;

struct BottomBarButtonWidgetParam {
    ::parlor::BottomBarWidget* BottomBarWidget = nullptr;
};

// One tab button of the main menu's bottom bar. A tap switches the bar to the button's tab when
// the bar allows it and the tab is unlocked; the bar selects and deselects the button.
class BottomBarButtonWidget : public VTWidget<BottomBarButtonWidgetParam> {
public:
    static constexpr const char* NormalTrigger = "Normal";
    static constexpr const char* SelectedTrigger = "Selected";
    static constexpr const char* SelectedInstantTrigger = "SelectedInstant";
    // Every tab button answers to it, with the tab's name as sub-id.
    static constexpr const char* ButtonId = "BottomBarTab";

    struct Views {
        engine::Ref<UiButton> Button;
        engine::Ref<engine::Animator> Animator;  // optional
        // Shown while the tab is current; optional.
        engine::Ref<engine::GameObject> SelectedMark;
        BottomBarTabs Tab = BottomBarTabs::Main;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }
    BottomBarTabs Tab() const { return _views.Tab; }
    UiButton* Button() const { return _views.Button.Get(); }

    void Setup(BottomBarWidget& bottomBarWidget);
    void Select(bool isSelected, bool isAnimated);
    // Asked before a tap switches; a locked tab may say why.
    virtual bool IsUnlocked() { return true; }
    virtual void OnButtonClicked();

    bool IsSelected = false;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
    void Dispose() override;
    virtual void OnTabSelected(bool isSelected);
    BottomBarWidget* Bar() const;
    // Floats a short note just above the bar: over the button itself it would hide its
    // neighbours' labels.
    void FloatNote(const std::string& text);

private:
    Views _views;
    int _normalId = 0;
    int _selectedId = 0;
    int _selectedInstantId = 0;
    int _clickListener = 0;
};

}  // namespace parlor
