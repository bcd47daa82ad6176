/*
 * Builds the cell template and drives one cell's text, sorting order, width, sounds and animator.
 * Public calls such as PlaySelectAnimation raise triggers; the animator answers through the
 * signals connected in SetParts, and OnStateEntered and PlayCompleteParticles then do the visible
 * work on the cell. Sorting order is put together from the parent canvas's order, the lift kept in
 * _sortingOrderDelta and 1 more while the cell is raised. Cells are recycled: CleanUp marks the
 * cell, and the next Setup brings it back to the Shown state. The indices of the last sounds
 * played are shared by all cells.
 */
#include "Ui/Hud/ObjectiveItemView.h"

#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Core/ILevelObjectiveModel.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Utilities/SfxUtils.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

constexpr const char* Select = "Select";
constexpr const char* Complete = "Complete";
constexpr const char* ResetName = "Reset";
constexpr const char* Hide = "Hide";
constexpr const char* ParticlesEvent = "CompleteParticles";
const int SelectHash = engine::Animator::StringToHash(Select);
const int CompleteHash = engine::Animator::StringToHash(Complete);
const int ResetHash = engine::Animator::StringToHash(ResetName);
const int HideHash = engine::Animator::StringToHash(Hide);

// Shared by every cell, so neighbouring cells do not repeat each other's sound either.
int lastChangeSfxIndex = -1;
int lastCompleteSfxIndex = -1;

// Turns the header's frame counts into seconds: 30 frames are 0.5 s, 18 are 0.3 s and 50 are about
// 0.83 s.
constexpr float FrameSeconds = 1.0f / 60.0f;

// Made once on the first call; every cell's animator gets the same controller, const so that no
// cell can alter it for the others.
std::shared_ptr<const engine::AnimatorController> CellController() {
    static const auto controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        made->Trigger(Select).Trigger(Complete).Trigger(ResetName).Trigger(Hide);
        auto& layer = made->GetLayer(0);
        layer.AddState("Shown", 0).AddState("Selected", 0.25f).AddState("Completed", 0.3f).AddState("Hidden", 0);
        // PlayCompleteParticles hangs on this event, so the burst and its sound come with the
        // Completed state and not with the call to PlayCompleteAnimation.
        layer.GetState("Completed").events.push_back({0.1f, ParticlesEvent});
        layer.AddTransition("", "Hidden").When(Hide);
        layer.AddTransition("", "Completed").When(Complete);
        // Reset leads to Shown from all four states. Completed needs its own way back because
        // CleanUp raises no Hide for a finished cell.
        layer.AddTransition("Hidden", "Shown").When(ResetName);
        layer.AddTransition("Completed", "Shown").When(ResetName);
        auto& reselect = layer.AddTransition("Selected", "Selected").When(Select);
        // A select during a running one enters the state again, which makes OnStateEntered start
        // the pop afresh.
        reselect.toSelf = true;
        layer.AddTransition("Shown", "Selected").When(Select);
        layer.AddTransition("Selected", "Shown").AtExit();
        layer.AddTransition("Shown", "Shown").When(ResetName);
        layer.AddTransition("Selected", "Shown").When(ResetName);
        return made;
    }();
    return controller;
}

// The drawn parts hang under Visual while the animator and the view sit on the root, so the Hidden
// state can switch Visual off and the animator can still take the Reset that brings it back.
void BuildCell(engine::GameObject& root) {
    auto* rect = root.EnsureRectTransform();
    rect->SetSizeDelta({ObjectiveItemView::CellSize, ObjectiveItemView::CellSize});
    ObjectiveItemView::Parts parts;
    parts.layoutElement = root.AddComponent<engine::LayoutElement>();
    parts.layoutElement->SetMinSize(ObjectiveItemView::CellSize, ObjectiveItemView::CellSize);
    parts.canvas = root.AddComponent<engine::Canvas>();
    parts.canvas->SetOverrideSorting(true);

    engine::GameObject* visual = root.CreateChild("Visual");
    visual->EnsureRectTransform()->StretchToParent();
    parts.visual = visual;
    auto* back = visual->CreateChild("Back")->AddComponent<engine::Image>();
    back->GetGameObject().EnsureRectTransform()->StretchToParent();
    back->SetSprite("circle");
    back->SetColor({0.12f, 0.09f, 0.2f, 0.85f});
    back->SetRaycastTarget(false);
    engine::GameObject* icon = visual->CreateChild("Icon");
    auto* iconRect = icon->EnsureRectTransform();
    // The icon above, the count below it, both inside the round cell.
    iconRect->SetSizeDelta({80, 80});
    iconRect->SetAnchoredPosition({0, 18});
    parts.image = icon->AddComponent<engine::Image>();
    parts.image->SetRaycastTarget(false);
    engine::GameObject* count = visual->CreateChild("Count");
    auto* countRect = count->EnsureRectTransform();
    countRect->SetSizeDelta({96, 42});
    countRect->SetAnchoredPosition({0, -45});
    parts.text = count->AddComponent<engine::Text>();
    parts.text->SetFontSize(38);
    parts.text->SetBold(true);
    parts.text->SetAlignment(engine::TextAlign::MiddleCenter);
    parts.text->SetColor({1, 1, 1, 1});
    parts.text->SetRaycastTarget(false);

    parts.completeParticles = MetaWidgetTemplates::BuildSparkles(*visual, "CompleteParticles", {0, 0});

    parts.animator = root.AddComponent<engine::Animator>();
    parts.animator->SetController(CellController());
    root.AddComponent<ObjectiveItemView>()->SetParts(parts);
}

}  // namespace

void ObjectiveItemView::RegisterTemplate(engine::TemplateRegistry& templates) { templates.Register(TemplateKey, BuildCell); }

void ObjectiveItemView::SetParts(const Parts& parts) {
    _layoutElement = parts.layoutElement;
    _image = parts.image;
    _text = parts.text;
    _animator = parts.animator;
    _completeParticles = parts.completeParticles;
    _canvas = parts.canvas;
    _visual = parts.visual;
    // Cleared up front so that parts without an animator do not leave the earlier connections in
    // place.
    _stateEntered = {};
    _stateEvent = {};
    if (engine::Animator* animator = _animator.Get()) {
        _stateEntered = animator->StateEntered().Connect([this](int, const std::string& state) { OnStateEntered(state); });
        _stateEvent = animator->Event().Connect([this](const std::string& name) {
            if (name == ParticlesEvent) PlayCompleteParticles();
        });
    }
}

void ObjectiveItemView::SetSfxs(std::vector<Clip> changeSfxs, std::vector<Clip> completeSfxs) {
    _changeSfxs = std::move(changeSfxs);
    _completeSfxs = std::move(completeSfxs);
}

void ObjectiveItemView::Init(ContextBase& context) {
    _audioService = context.TryGetService<IAudioService>();
    // Read before any collapse, as CleanUp puts this width back; without a layout element it stays
    // CellSize, 140.
    if (const engine::LayoutElement* layout = _layoutElement.Get()) _initialMinWidth = layout->MinSize(0);
}

void ObjectiveItemView::Setup(const ILevelObjectiveModel* model, std::string sprite, int parentCanvasSortingOrder) {
    auto params = std::make_shared<Param>();
    params->Model = model;
    params->Sprite = std::move(sprite);
    params->ParentCanvasSortingOrder = parentCanvasSortingOrder;
    SetParams(std::move(params));
}

void ObjectiveItemView::OnParamsChanged() {
    const Param* params = Params().get();
    if (!params) return;
    // Adding the lift here keeps a raised bar raised when its cells get new goals.
    SetSortingOrder(params->ParentCanvasSortingOrder + _sortingOrderDelta);
    if (engine::Image* image = _image.Get()) image->SetSprite(params->Sprite);
    RefreshCount();
    if (_isCleanedUp) {
        _isCleanedUp = false;
        // A hide not yet played would blank the cell for a frame after it is shown again.
        if (engine::Animator* animator = _animator.Get()) animator->ResetTrigger(HideHash);
        SetTrigger(ResetHash);
    }
}

// Nothing here listens to the model: the count is read again on Setup, select and completion, and
// a null model gives an empty text.
void ObjectiveItemView::RefreshCount() {
    const Param* params = Params().get();
    engine::Text* text = _text.Get();
    if (!params || !text) return;
    text->SetText(params->Model ? std::to_string(params->Model->AmountLeft()) : std::string());
}

void ObjectiveItemView::PlaySelectAnimation() {
    const Param* params = Params().get();
    if (!params) return;
    RefreshCount();
    // One above the resting order: with a parent order of 10 and a lift of 5 the cell goes to 16
    // and the delayed call returns it to 15.
    SetSortingOrder(params->ParentCanvasSortingOrder + 1 + _sortingOrderDelta);
    SetTrigger(SelectHash);
    PlayRandomSfx(_changeSfxs, lastChangeSfxIndex);
    // A second select within the half second restarts the wait; the older timer would lower the
    // cell in mid-pop.
    _selectionAnimation.Kill();
    engine::Ref<ObjectiveItemView> self(this);
    _selectionAnimation = engine::Tweens::DelayedCall(
        SelectionAnimationDurationInFrames * FrameSeconds,
        [self] {
            ObjectiveItemView* alive = self.Get();
            if (!alive || !alive->Params()) return;
            // Reads the params anew, as a Setup may have replaced them since the select.
            alive->SetSortingOrder(alive->Params()->ParentCanvasSortingOrder + alive->_sortingOrderDelta);
        },
        true);
    _selectionAnimation.SetLink(GetGameObject());
}

void ObjectiveItemView::PlayCompleteAnimation() {
    const Param* params = Params().get();
    if (!params) return;
    _isCompleted = true;
    // A done goal must not go on reading its last count while the cell stays on the bar.
    RefreshCount();
    SetSortingOrder(params->ParentCanvasSortingOrder + 1 + _sortingOrderDelta);
    SetTrigger(CompleteHash);
    PlayRandomSfx(_changeSfxs, lastChangeSfxIndex);
    // The select's pending return is dropped and none is scheduled here, so the cell stays raised
    // while it collapses.
    _selectionAnimation.Kill();
    _completeAnimation.Kill();
    engine::LayoutElement* layout = _layoutElement.Get();
    if (!layout) return;
    engine::Ref<engine::LayoutElement> element(layout);
    const float height = layout->MinSize(1);
    _completeAnimation = engine::Tweens::To(
        [element] { return element ? element->MinSize(0) : 0.0f; },
        [element, height](float width) {
            if (engine::LayoutElement* alive = element.Get()) alive->SetMinSize(width, height);
        },
        0.0f, ScaleAnimationDurationInFrames * FrameSeconds);
    // The width holds for about 0.83 s, then shrinks to 0 in 0.3 s, so the gap is closed about
    // 1.13 s after the call.
    _completeAnimation.SetDelay(ScaleAnimationDurationOffsetInFrames * FrameSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetLink(GetGameObject());
}

void ObjectiveItemView::PlayCompleteParticles() {
    if (engine::UiParticleEmitter* particles = _completeParticles.Get()) particles->Play();
    PlayRandomSfx(_completeSfxs, lastCompleteSfxIndex);
}

void ObjectiveItemView::CleanUp() {
    _isCleanedUp = true;
    // Either tween left running would change the order or width of a cell already given its next
    // goal.
    _selectionAnimation.Kill();
    _completeAnimation.Kill();
    // Only completion collapses the width, so an open goal's cell is just hidden.
    if (!_isCompleted) {
        SetTrigger(HideHash);
        return;
    }
    _isCompleted = false;
    // The collapse may have reached 0 or stopped part way; only the width is put back, the height
    // was never animated.
    if (engine::LayoutElement* layout = _layoutElement.Get()) layout->SetMinSize(_initialMinWidth, layout->MinSize(1));
}

void ObjectiveItemView::SetDeltaForObjectives(int delta) {
    if (delta > 0) {
        // Kept so that Setup and the pops can add the lift again and a later 0 can take it off.
        _sortingOrderDelta = delta;
        SetSortingOrder(SortingOrder() + delta);
    } else if (delta == 0) {
        SetSortingOrder(SortingOrder() - _sortingOrderDelta);
        _sortingOrderDelta = 0;
    }
}

int ObjectiveItemView::SortingOrder() const {
    const engine::Canvas* canvas = _canvas.Get();
    return canvas ? canvas->SortingOrder() : 0;
}

float ObjectiveItemView::MinWidth() const {
    const engine::LayoutElement* layout = _layoutElement.Get();
    return layout ? layout->MinSize(0) : 0;
}

const std::string& ObjectiveItemView::CountText() const {
    static const std::string none;
    const engine::Text* text = _text.Get();
    return text ? text->GetText() : none;
}

void ObjectiveItemView::SetSortingOrder(int order) {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetSortingOrder(order);
}

void ObjectiveItemView::SetTrigger(int id) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(id);
}

void ObjectiveItemView::PlayRandomSfx(const std::vector<Clip>& clips, int& lastIndex) {
    // An empty list has no index to pick, so it must stop here before the lookup.
    if (clips.empty() || !_audioService) return;
    const int at = SfxUtils::NextNonRepeatingIndex(static_cast<int>(clips.size()), lastIndex);
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clips[static_cast<std::size_t>(at)]);
}

// The template's look of each animator state: a pop on a select, a bigger one on completion, and
// a hidden cell out of the bar's layout.
void ObjectiveItemView::OnStateEntered(const std::string& state) {
    engine::GameObject* visual = _visual.Get();
    if (!visual) return;
    // A pop still running would go on writing the scale that is reset below.
    _statePop.Kill();
    engine::Transform& transform = visual->GetTransform();
    const bool hidden = state == "Hidden";
    visual->SetActive(!hidden);
    // A hidden cell gives up its place in the row, and any other state claims it back.
    if (engine::LayoutElement* layout = _layoutElement.Get()) layout->SetIgnoreLayout(hidden);
    transform.SetLocalScale({1, 1, 1});
    if (state != "Selected" && state != "Completed") return;
    engine::Sequence pop = engine::Tweens::Sequence();
    // Up in 0.1 s and back in 0.15 s, 0.25 s in all, the same figure as the Selected state's in
    // CellController.
    pop.Append(engine::Tweens::ScaleLocal(transform, state == "Selected" ? 1.15f : 1.3f, 0.1f));
    pop.Append(engine::Tweens::ScaleLocal(transform, 1.0f, 0.15f));
    pop.SetLink(*visual);
    _statePop = pop;
}

}  // namespace parlor
