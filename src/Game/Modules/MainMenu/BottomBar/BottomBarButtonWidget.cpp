/*
 * Turns taps on a tab button into switch requests to its bar, and the bar's Select calls into
 * animation, mark and selection state. Setup hands over the bar; until then a tap does nothing. A
 * tap changes no state here itself: the button waits for Select.
 */
#include "Game/Modules/MainMenu/BottomBar/BottomBarButtonWidget.h"

#include <memory>

#include "Game/Modules/MainMenu/BottomBar/BottomBarWidget.h"
#include "Ui/Components/BlimpTextManager.h"
#include "Ui/Components/UiButton.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {
constexpr const char* NoteAnchorName = "Note";
constexpr float NoteRaise = 150;
}  // namespace

void BottomBarButtonWidget::FloatNote(const std::string& text) {
    engine::GameObject& button = GetGameObject();
    engine::GameObject* anchor = nullptr;
    for (engine::GameObject* child : button.Children())
        if (child->Name() == NoteAnchorName) anchor = child;
    // Made for the first note and found by name afterwards, so repeated taps share one anchor.
    if (!anchor) {
        anchor = button.CreateChild(NoteAnchorName);
        engine::RectTransform* rect = anchor->EnsureRectTransform();
        rect->StretchToParent();
        rect->SetAnchoredPosition({0, NoteRaise});
    }
    BlimpTextManager::SpawnBlimpOnScreen(*anchor->EnsureRectTransform(), text);
}

void BottomBarButtonWidget::Init(ContextBase&) {
    _normalId = engine::Animator::StringToHash(NormalTrigger);
    _selectedId = engine::Animator::StringToHash(SelectedTrigger);
    _selectedInstantId = engine::Animator::StringToHash(SelectedInstantTrigger);
    // Select sends its trigger once per call, so the state has to outlast the object being
    // disabled.
    if (engine::Animator* animator = _views.Animator.Get()) animator->keepStateOnDisable = true;
    // A listener id of 0 means not subscribed, which keeps a repeated Init from subscribing twice.
    if (UiButton* button = _views.Button.Get(); button && _clickListener == 0)
        _clickListener = button->Subscribe([this] { OnButtonClicked(); });
}

void BottomBarButtonWidget::Dispose() {
    VTWidget::Dispose();
    if (UiButton* button = _views.Button.Get(); button && _clickListener != 0) button->Unsubscribe(_clickListener);
    _clickListener = 0;
}

void BottomBarButtonWidget::Setup(BottomBarWidget& bottomBarWidget) {
    auto params = std::make_shared<BottomBarButtonWidgetParam>();
    params->BottomBarWidget = &bottomBarWidget;
    SetParams(std::move(params));
}

BottomBarWidget* BottomBarButtonWidget::Bar() const {
    const auto& params = Params();
    return params ? params->BottomBarWidget : nullptr;
}

void BottomBarButtonWidget::Select(bool isSelected, bool isAnimated) {
    // Select(true, false) sends SelectedInstant; when deselecting, isAnimated has no effect and
    // Normal is sent.
    if (engine::Animator* animator = _views.Animator.Get())
        animator->SetTrigger(isSelected ? (isAnimated ? _selectedId : _selectedInstantId) : _normalId);
    if (engine::GameObject* mark = _views.SelectedMark.Get()) mark->SetActive(isSelected);
    // Subclasses hook in here, after the button's own look has been updated.
    OnTabSelected(isSelected);
}

void BottomBarButtonWidget::OnTabSelected(bool isSelected) { IsSelected = isSelected; }

void BottomBarButtonWidget::OnButtonClicked() {
    BottomBarWidget* bar = Bar();
    // IsUnlocked comes last because an override may float a note: a tap the bar refuses stays
    // silent.
    if (!bar || !bar->CanSwitchTab(_views.Tab) || !IsUnlocked()) return;
    bar->SwitchTab(_views.Tab, true);
}

}  // namespace parlor
