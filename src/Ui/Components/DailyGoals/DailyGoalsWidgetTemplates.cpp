/*
 * Builds the daily-goal widgets in code and registers the builders as templates. A builder adds
 * the child objects and components, collects references to them in a Views struct and hands that
 * to the widget at the end. The two entry templates share one builder and differ only in backing
 * colour. The progress row refers to them by the same constants they are registered under, so its
 * entries are loaded when goals are spawned, not when the row is built.
 */
#include "Ui/Components/DailyGoals/DailyGoalsWidgetTemplates.h"

#include <memory>

#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/AnimatorStateVisibility.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"
#include "Ui/Components/DailyGoals/DailyGoalsGoalsProgressWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

using engine::Color;
using engine::GameObject;

constexpr Color Paper{0.9f, 0.87f, 0.95f, 1};
constexpr Color Gold{1.0f, 0.85f, 0.45f, 1};
constexpr Color Track{0.82f, 0.8f, 0.86f, 1};
constexpr Color Fill{0.3f, 0.7f, 0.35f, 1};
constexpr engine::Vector2 EntrySize{270, 200};

// Pending, a short completing move, completed; an entry shown complete goes straight there.
std::shared_ptr<const engine::AnimatorController> CompletionController() {
    using T = DailyGoalsWidgetTemplates;
    auto controller = std::make_shared<engine::AnimatorController>();
    // Both names come from the entry widget, so the code that drives the animator and this
    // controller can't drift apart.
    controller->Bool(DailyGoalsEntryWidget::CompletedName).Trigger(DailyGoalsEntryWidget::CompleteName);
    auto& layer = controller->GetLayer(0);
    layer.AddState("Pending", 1, true).AddState(T::CompletingState, 0.4f).AddState(T::CompletedState, 1, true);
    // The trigger takes the animated route: Completing runs for its 0.4 length and then moves on
    // to Completed by itself.
    layer.AddTransition("Pending", T::CompletingState).When(DailyGoalsEntryWidget::CompleteName);
    layer.AddTransition(T::CompletingState, T::CompletedState).AtExit();
    layer.AddTransition("Pending", T::CompletedState).When(DailyGoalsEntryWidget::CompletedName);
    // Completed holds only while the bool is set. An entry that arrives through the trigger also
    // needs the bool to be true by then, or it falls back to Pending.
    layer.AddTransition(T::CompletedState, "Pending")
        .When(DailyGoalsEntryWidget::CompletedName, engine::AnimatorController::ConditionMode::IfNot);
    return controller;
}

engine::Text* Line(GameObject& root, const char* name, float fontSize, engine::Vector2 position, engine::Vector2 size) {
    // Label takes only a y and a width, so the full position and size are set on its rectangle
    // afterwards.
    engine::Text* text = PopUpLayout::Label(root, name, fontSize, position.y, size.x);
    engine::RectTransform* rect = text->GetGameObject().EnsureRectTransform();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return text;
}

void BuildEntry(GameObject& root, Color backing) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    // With both anchors on one point the size delta is the absolute size, so an entry stays 270 by
    // 200 whatever its parent measures.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(EntrySize);
    auto* widget = root.AddComponent<DailyGoalsEntryWidget>();
    DailyGoalsEntryWidget::Views views;

    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor(backing);
    auto* button = root.AddComponent<engine::Button>();
    // The button tints the backing image, which therefore has to exist first.
    button->SetTargetGraphic(back);
    auto* uiButton = root.AddComponent<UiButton>();
    uiButton->SetButton(button);
    views.ClickButton = uiButton;
    views.AutomationId = root.AddComponent<AutomatedInteractionId>(DailyGoalsWidgetTemplates::EntryButtonId);

    views.GameIcon = PopUpLayout::Picture(root, "Icon", "white", {-100, 58}, {56, 56}, Color::White());
    views.TitleText = Line(root, "Title", 24, {30, 58}, {200, 70});
    views.ProgressBar = PopUpLayout::ProgressBar(root, "Bar", {0, -2}, {230, 26}, Fill, Track).bar;
    views.ProgressText = Line(root, "Progress", 30, {-55, -58}, {140, 50});

    GameObject* reward = PopUpLayout::Box(root, "Reward", {70, -58}, {160, 160});
    // The cell is laid out at 160 by 160 and shrunk as a whole: 160 * 0.45 gives 72 units a side
    // in the entry.
    reward->GetTransform().SetLocalScale({0.45f, 0.45f, 1});
    MetaWidgetTemplates::BuildResourceCell(*reward);
    // The component is looked up on the object that BuildResourceCell has just filled, so this has
    // to follow that call.
    views.RdWidget = reward->GetComponent<ResourceDataWidget>();

    GameObject* check = &PopUpLayout::Picture(root, "CollectedCheck", "check", {112, 78}, {52, 52}, Fill)->GetGameObject();
    // Starts hidden, matching the Pending state; the AnimatorStateVisibility below ties it to
    // Completed.
    check->SetActive(false);
    views.CollectedCheckMark = check;
    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(CompletionController());
    // Keeps a completed entry in its state when its object is switched off and on again, instead
    // of starting over.
    animator->keepStateOnDisable = true;
    root.AddComponent<AnimatorStateVisibility>()->Set(animator, DailyGoalsWidgetTemplates::CompletedState, check);
    views.Animator = animator;
    widget->SetViews(std::move(views));
}

void BuildGoalsProgress(GameObject& root) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({960, 240});
    auto* widget = root.AddComponent<DailyGoalsGoalsProgressWidget>();
    DailyGoalsGoalsProgressWidget::Views views;
    // The group is below the root: the template factory owns the root's alpha while it prepares.
    GameObject* body = PopUpLayout::Box(root, "Goals", {0, 0}, {960, 240});
    // The entries sit under this group and fade with it, while the reward sequence is a child of
    // the root and is not affected by its alpha.
    views.CanvasGroup = body->AddComponent<engine::CanvasGroup>();
    GameObject* anchor = PopUpLayout::Box(*body, "Entries", {0, 0}, {960, 240});
    auto* row = anchor->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(20);
    // Entries keep their own size instead of being stretched. Three take 3 * 270 + 2 * 20 = 850 of
    // the 960 units; four would need 1140 and run over both sides.
    row->SetChildControlSize(false, false);
    row->SetChildForceExpand(false, false);
    row->SetChildAlignment(engine::TextAlign::MiddleCenter);
    views.Anchor = anchor;
    views.EntryPrefab = VTPrefabReference<DailyGoalsEntryWidget>(SerializableGuid(DailyGoalsWidgetTemplates::Entry));
    views.UniqueGoalEntryPrefab = VTPrefabReference<DailyGoalsEntryWidget>(SerializableGuid(DailyGoalsWidgetTemplates::UniqueGoalEntry));
    GameObject* rewards = root.GetEngine().Templates().Instantiate(MetaWidgetTemplates::RewardSequence, &root);
    // Stays null if the template can't be instantiated; SpawnRewards then returns early and the
    // bars still run.
    views.RewardSequence = rewards ? rewards->GetComponent<RewardSequenceWidget>() : nullptr;
    // Hidden until a goal pays out: over a pop-up with counters of its own it would show a second,
    // stale set of them.
    if (rewards) rewards->SetActive(false);
    widget->SetViews(std::move(views));
}

}  // namespace

// The reward sequence template is looked up only when a progress row is instantiated, so it
// needn't be registered before these.
void DailyGoalsWidgetTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(Entry, [](GameObject& root) { BuildEntry(root, Paper); });
    templates.Register(UniqueGoalEntry, [](GameObject& root) { BuildEntry(root, Gold); });
    templates.Register(GoalsProgress, BuildGoalsProgress);
}

}  // namespace parlor
