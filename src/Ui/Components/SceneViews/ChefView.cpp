/*
 * Builds the character with its message bubble and runs its cycle of showing, waiting for a tap
 * and hiding. ConfigureForClick(true) creates a completion source, Show awaits it, and the close
 * button's listener completes it, so the configuring call has to come before Show for a wait to
 * happen. Hide stands apart from that wait: it triggers the animator and deactivates the object
 * after a delay of the same length.
 */
#include "Ui/Components/SceneViews/ChefView.h"

#include <memory>
#include <utility>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Hiding lasts HideSeconds (32/60, about 0.53 s) and then returns to Shown without a trigger, so
// the controller isn't left in the hidden state.
std::shared_ptr<const engine::AnimatorController> HideController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->Trigger(ChefView::HideTriggerName);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Shown", 1, true).AddState("Hiding", ChefView::HideSeconds);
    layer.AddTransition("Shown", "Hiding").When(ChefView::HideTriggerName);
    layer.AddTransition("Hiding", "Shown").AtExit();
    return controller;
}

}  // namespace

void ChefView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        root.EnsureRectTransform()->SetSizeDelta({900, 520});
        auto* view = root.AddComponent<ChefView>();
        view->_graphics = PopUpLayout::Picture(root, "Chef", "circle", {-300, -60}, {260, 260}, {0.95f, 0.85f, 0.7f, 1});
        engine::Image* bubble = PopUpLayout::Picture(root, "Bubble", "panel", {140, 90}, {600, 260}, {0.97f, 0.95f, 0.9f, 1});
        bubble->SetType(engine::ImageMode::Sliced);
        view->_message = PopUpLayout::Label(bubble->GetGameObject(), "Message", 44, 10, 560);
        view->_tapToContinue = &PopUpLayout::Label(root, "TapToContinue", 36, -230)->GetGameObject();
        view->_tapToContinue.Get()->GetComponent<engine::Text>()->SetText("Tap to continue");
        view->_closeBtn = PopUpLayout::Button(root, "Close", "ChefView.Close", "OK", {300, -160}, PopUpLayout::Confirm, {200, 110});
        view->_animator = root.AddComponent<engine::Animator>();
        view->_animator->SetController(HideController());
        // A new view starts without a wait: the hint and the close button are off and the
        // character takes no raycasts.
        view->ConfigureForClick(false);
    });
}

void ChefView::ConfigureForClick(bool waitForClick) {
    UiButton* close = _closeBtn.Get();
    // Dropping the earlier listener first keeps repeated calls from stacking up listeners; an id
    // of 0 means none is held.
    if (close && _closeListener != 0) close->Unsubscribe(_closeListener);
    _closeListener = 0;
    if (engine::Graphic* graphics = _graphics.Get()) graphics->SetRaycastTarget(waitForClick);
    if (engine::GameObject* hint = _tapToContinue.Get()) hint->SetActive(waitForClick);
    if (close) close->GetGameObject().SetActive(waitForClick);
    if (!waitForClick) return;
    _completionSource.emplace();
    if (close) _closeListener = close->Subscribe([this] { OnCloseClicked(); });
}

engine::Task<void> ChefView::Show(std::string message) {
    if (engine::Text* text = _message.Get()) text->SetText(message);
    GetGameObject().SetActive(true);
    if (!_completionSource) co_return;
    // The task is taken before the wait because OnCloseClicked empties the member when the tap
    // comes.
    engine::Task<void> tap = _completionSource->GetTask();
    co_await tap;
}

void ChefView::OnCloseClicked() {
    if (UiButton* close = _closeBtn.Get(); close && _closeListener != 0) close->Unsubscribe(_closeListener);
    _closeListener = 0;
    // The source is moved out before it is completed, so code resumed by the result already sees
    // IsWaitingForClick() as false and can set up a new wait that this method won't clear.
    std::optional<engine::TaskCompletionSource<void>> pending = std::exchange(_completionSource, std::nullopt);
    if (pending) pending->TrySetResult();
}

void ChefView::Hide() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(HideTriggerName);
    engine::GameObject* self = &GetGameObject();
    // A second Hide restarts the delay instead of leaving two deactivations pending.
    _hide.Kill();
    _hide = engine::Tweens::DelayedCall(HideSeconds, [self] { self->SetActive(false); }, true);
    // The callback holds a raw pointer to this object, so the delayed call is linked to the
    // object.
    _hide.SetLink(GetGameObject());
}

}  // namespace parlor
