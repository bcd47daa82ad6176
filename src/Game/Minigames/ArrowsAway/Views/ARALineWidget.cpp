/*
 * Draws one arrow as a line with a head sprite and turns presses on it into a click signal. The
 * parameters give the arrow, colours, grid size and camera, from which the resting shape is built
 * with the head cell as origin. A press enlarges the line after a short delay, and its release
 * goes back to normal and emits the click unless the line is in the middle of a bump. Colour and
 * scale run as separate tweens driven by one state, while movement is left to ARALineMotion. A
 * bump takes two calls, MoveToPosition and then MoveToInitialPosition, and clicks stay blocked
 * from the first until the second ends.
 */
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineMotion.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Utilities/UiTweens.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::arrowsaway {

namespace {

constexpr const char* LineAutomationId = "Arrow";
// The base of three neighbouring orders: the guide line draws at 9, the body at 10 and the head at
// 11.
constexpr int LineOrder = 10;

// Converts a count of frames at 60 a second into tween time: 30 frames are 0.5 s. ARALineMotion
// instead waits for real frames, so its motions follow the actual frame rate.
float Seconds(int frames) { return static_cast<float>(frames) / 60.0f; }

// Projects the point on the segment and clamps the result to its ends. For the segment (0,0) to
// (2,0) and the point (3,1), t is 6 / 4 = 1.5, clamped to 1, and the distance is measured to
// (2,0), about 1.41.
float DistanceToSegment(engine::Vector2 point, engine::Vector2 segmentStart, engine::Vector2 segmentEnd) {
    const engine::Vector2 v = segmentEnd - segmentStart;
    const float lengthSquared = v.x * v.x + v.y * v.y;
    // A segment of almost no length counts as a point, which also avoids dividing by zero.
    if (lengthSquared < 0.0001f) return (point - segmentStart).Length();
    const engine::Vector2 w = point - segmentStart;
    const float t = std::clamp((w.x * v.x + w.y * v.y) / lengthSquared, 0.0f, 1.0f);
    return (point - (segmentStart + v * t)).Length();
}

}  // namespace

// Builds the object that lines are made from and wires its renderers into the widget. Colours,
// rotation and the body's points depend on the arrow and are filled in by OnParamsChanged.
void ARALineWidget::BuildTemplate(engine::GameObject& root) {
    auto* widget = root.AddComponent<ARALineWidget>();
    root.AddComponent<AutomatedInteractionId>(LineAutomationId);
    auto* line = root.AddComponent<engine::LineRenderer>();
    line->SetWidth(NormalWidth);
    line->SetOrderInLayer(LineOrder);
    widget->_line = line;

    engine::GameObject* head = root.CreateChild("Head");
    auto* headRenderer = head->AddComponent<engine::SpriteRenderer>();
    headRenderer->SetSprite(HeadSprite);
    headRenderer->SetSize({0.56f, 0.56f});
    headRenderer->SetOrderInLayer(LineOrder + 1);
    widget->_head = headRenderer;

    // The guide line runs from the head; its far point is set when it is shown.
    engine::GameObject* helper = root.CreateChild("HelperLine");
    auto* helperLine = helper->AddComponent<engine::LineRenderer>();
    helperLine->SetWidth(0.06f);
    helperLine->SetOrderInLayer(LineOrder - 1);
    // Both ends lie on the head; EnableLineHelper moves only the second one.
    helperLine->SetPoints({{0, 0}, {0, 0}});
    widget->_helperLine = helperLine;
    helper->SetActive(false);
}

engine::Task<ARALineWidget*> ARALineWidget::InstantiateSetupAsync(Prefab<ARALineWidget> prefab, IPrefabFactoryService& factory,
                                                                  engine::Vector3 position, engine::GameObject* parent,
                                                                  std::shared_ptr<ARAArrowModel> arrow, const ARAConfig* config,
                                                                  std::int32_t width, std::int32_t height, ARACameraWidget* cameraWidget) {
    // The callback holds the camera as a Ref and resolves it when the factory runs it. The config
    // is captured as a plain pointer and stays in the parameters, so it must outlive the line.
    engine::Ref<ARACameraWidget> camera(cameraWidget);
    return factory.InstantiateSetupAsync<ARALineWidget>(std::move(prefab), position, parent, [=](ARALineWidget& widget) {
        widget.Setup(arrow, config, width, height, camera.Get());
    });
}

void ARALineWidget::Setup(std::shared_ptr<ARAArrowModel> arrow, const ARAConfig* config, std::int32_t width, std::int32_t height,
                          ARACameraWidget* cameraWidget) {
    SetParams(std::make_shared<Param>(Param{std::move(arrow), config, width, height, engine::Ref<ARACameraWidget>(cameraWidget)}));
}

// Returns a reference, so the case without parameters needs a static empty pointer to refer to.
// Otherwise the reference points into the current parameters; copy the pointer to keep the arrow
// beyond them.
const std::shared_ptr<ARAArrowModel>& ARALineWidget::Arrow() const {
    static const std::shared_ptr<ARAArrowModel> none;
    return Params() ? Params()->Arrow : none;
}

std::int32_t ARALineWidget::ArrowLength() const { return Arrow() ? static_cast<std::int32_t>(Arrow()->Indices.size()) : 0; }

const ARAConfig* ARALineWidget::Config() const { return Params() ? Params()->Config : nullptr; }

// Puts the line in its resting look: plain colour, head turned to the arrow's direction, and the
// full shape. Without a config the default view colours are used.
void ARALineWidget::OnParamsChanged() {
    const ARAArrowViewConfig colors = Config() ? Config()->ArrowConfig() : ARAArrowViewConfig{};
    if (engine::SpriteRenderer* head = _head.Get()) {
        head->SetColor(colors.Color());
        head->GetGameObject().GetTransform().SetLocalRotation(Arrow() ? ARAArrowViewConfig::GetRotationZ(Arrow()->Direction) : 0);
    }
    if (engine::LineRenderer* line = _line.Get()) {
        line->SetColor(colors.Color());
        // The resting shape; the level's opening draws it in again.
        std::vector<engine::Vector2> points;
        for (const engine::Vector3& point : GeneratePositions()) points.push_back(point.XY());
        line->SetPoints(std::move(points));
    }
    // All lines share one automation id, so the arrow's own id tells them apart.
    if (auto* id = GetGameObject().GetComponent<AutomatedInteractionId>(); id && Arrow()) id->SetRuntimeSubId(std::to_string(Arrow()->Id));
}

// Changes the sorting layer alone, so the guide, body and head keep their order among themselves
// on the new layer.
void ARALineWidget::SetGameObjectLayer(int layer) {
    _layer = layer;
    for (auto* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer2D>(true)) renderer->SetSortingLayer(layer);
}

// Ends a press still waiting for its delay, which would otherwise select a line that has been
// disposed.
void ARALineWidget::Dispose() {
    VTWidget::Dispose();
    CancelPointerDownTask();
}

// Turns cell indices, counted row by row, into offsets from the first cell, which is the head. On
// a grid 5 wide, going from index 7 (column 2, row 1) to 12 (column 2, row 2) adds (0, 1). The
// list is empty without an arrow or cells, or with a width of zero or less, by which the indices
// could not be divided.
std::vector<engine::Vector3> ARALineWidget::GeneratePositions() const {
    std::vector<engine::Vector3> positions;
    const auto& arrow = Arrow();
    const std::int32_t width = Params() ? Params()->Width : 0;
    if (!arrow || arrow->Indices.empty() || width <= 0) return positions;
    positions.push_back({0, 0, 0});
    for (std::size_t i = 1; i < arrow->Indices.size(); ++i) {
        const std::int32_t from = arrow->Indices[i - 1], to = arrow->Indices[i];
        const float dx = static_cast<float>(to % width - from % width), dy = static_cast<float>(to / width - from / width);
        positions.push_back(positions.back() + engine::Vector3{dx, dy, 0});
    }
    return positions;
}

// The shortest way from a world position to the line's body. The cached shape is relative to the
// head cell, and the transform's position is added at each call. With no shape to measure against,
// the distance to the transform itself counts.
float ARALineWidget::Distance(engine::Vector3 touchPosition) {
    if (!_cachedPositions) _cachedPositions = GeneratePositions();
    const engine::Vector2 origin = GetGameObject().GetTransform().Position().XY();
    const engine::Vector2 touch = touchPosition.XY();
    if (_cachedPositions->empty()) return (touch - origin).Length();
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < _cachedPositions->size(); ++i)
        best = std::min(best, DistanceToSegment(touch, origin + (*_cachedPositions)[i].XY(), origin + (*_cachedPositions)[i + 1].XY()));
    return best;
}

// Counts whole cells from the resting head cell to the screen edge the arrow faces, rounded up.
// With the camera at x 0, a half height of 5 and an aspect of 0.5, the half width is 2.5: a head
// at x 1 gets ceil(1.5) = 2 to the right and ceil(3.5) = 4 to the left. Without a camera or an
// arrow the answer is 0.
int ARALineWidget::CalculateDistanceToScreenEdge(bool extended) const {
    const ARACameraWidget* camera = Params() ? Params()->CameraWidget.Get() : nullptr;
    const auto& arrow = Arrow();
    if (!camera || !arrow) return 0;
    const engine::Vector3 p = GetGameObject().GetTransform().Position();
    const engine::Vector3 c = camera->CameraPosition();
    float distance = 0;
    if (arrow->Direction.x != 0) {
        // The largest zoom-out is a vertical half size; it is not widened by the aspect.
        const float h = extended ? camera->MaxCameraSize() : camera->VerticalCameraSize() * camera->CameraAspectRatio();
        distance = arrow->Direction.x > 0 ? c.x + h - p.x : p.x - (c.x - h);
    } else {
        const float h = extended ? camera->MaxCameraSize() : camera->VerticalCameraSize();
        distance = arrow->Direction.y > 0 ? c.y + h - p.y : p.y - (c.y - h);
    }
    return static_cast<int>(std::ceil(distance));
}

// Colour and length are worked out again at each showing, since the arrow's AllowMistakes flag and
// the camera may have changed. The extended distance makes the guide long enough for the largest
// zoom-out, not just the current view.
void ARALineWidget::EnableLineHelper(bool isEnabled) {
    engine::LineRenderer* helper = _helperLine.Get();
    if (!helper) return;
    const auto& arrow = Arrow();
    if (isEnabled && arrow) {
        const ARAArrowViewConfig colors = Config() ? Config()->ArrowConfig() : ARAArrowViewConfig{};
        helper->SetColor(arrow->AllowMistakes ? colors.HelperMistakeColor() : colors.HelperColor());
        std::vector<engine::Vector2> points = helper->Points();
        points.resize(2);
        const float length = static_cast<float>(CalculateDistanceToScreenEdge(true));
        points[1] = {static_cast<float>(arrow->Direction.x) * length, static_cast<float>(arrow->Direction.y) * length};
        helper->SetPoints(std::move(points));
    }
    helper->GetGameObject().SetActive(isEnabled);
}

bool ARALineWidget::IsLineHelperShown() const { return _helperLine && _helperLine->GetGameObject().ActiveSelf(); }

engine::Color ARALineWidget::GetNewColor(ArrowState state) const {
    const ARAArrowViewConfig colors = Config() ? Config()->ArrowConfig() : ARAArrowViewConfig{};
    switch (state) {
        case ArrowState::Normal: {
            // A used hint outranks an allowed mistake, so an arrow with both shows the hint
            // colour.
            const auto& arrow = Arrow();
            if (arrow && arrow->IsHintUsed) return colors.HintColor();
            if (arrow && arrow->AllowMistakes) return colors.MistakeColor();
            return colors.Color();
        }
        case ArrowState::Selected:
            return colors.SelectedColor();
        case ArrowState::Blocker:
        case ArrowState::Resolved:
            return colors.BlockerColor();
    }
    return colors.Color();
}

// Without force, a repeated state does nothing and leaves its running tweens alone. The colour and
// scale steps each skip one state: Selected is shown by size only, Blocker by colour only.
void ARALineWidget::AnimateToState(ArrowState newState, int durationInFrames, bool force) {
    if (!force && newState == _state) return;
    ProceedColorChangeAnimation(newState, durationInFrames);
    ProceedScaleAnimation(newState);
    _state = newState;
}

// Starts the tweens even when the state is Normal already. AnimateArrowIsBlocked relies on this: a
// released line is back to Normal before its click is handled, and AnimateToState without force
// would return before the blink.
void ARALineWidget::ForceUpdateStateToNormal(int durationInFrames) {
    ProceedColorChangeAnimation(ArrowState::Normal, durationInFrames);
    ProceedScaleAnimation(ArrowState::Normal);
    _state = ArrowState::Normal;
}

void ARALineWidget::KillColorTween() {
    _colorChangeTween.Kill();
    _colorChangeTween = {};
}

void ARALineWidget::ProceedColorChangeAnimation(ArrowState newState, int durationInFrames) {
    // A held press keeps its colour.
    if (newState == ArrowState::Selected) return;
    // The old tween has to go first, or two of them would write the same colours. A press returns
    // above this line, so a colour change in progress runs on beneath it.
    KillColorTween();
    const engine::Color target = GetNewColor(newState);
    if (_animateBlink) {
        // The flag serves one blink only; clearing it makes the next colour change a plain one.
        _animateBlink = false;
        const engine::Color resting = Config() ? Config()->ArrowConfig().Color() : engine::Color::White();
        _colorChangeTween = CreateColorBlinkTween(resting, target, durationInFrames, true);
    } else {
        _colorChangeTween = CreateColorChangeTween(target, durationInFrames);
    }
}

// Changes head and body together over the same time. The lambdas run on later frames, so they hold
// their own Refs and check them at each call.
engine::Sequence ARALineWidget::ColorStep(engine::Color to, float seconds) {
    engine::Sequence step = engine::Tweens::Sequence();
    engine::Ref<engine::SpriteRenderer> head = _head;
    engine::Ref<engine::LineRenderer> line = _line;
    step.Append(engine::Tweens::To([head] { return head ? head->GetColor() : engine::Color{}; },
                                   [head](engine::Color color) {
                                       if (head) head->SetColor(color);
                                   },
                                   to, seconds));
    step.Join(engine::Tweens::To([line] { return line ? line->GetColor() : engine::Color{}; },
                                 [line](engine::Color color) {
                                     if (line) line->SetColor(color);
                                 },
                                 to, seconds));
    return step;
}

engine::Sequence ARALineWidget::CreateColorChangeTween(engine::Color newColor, int durationInFrames) {
    engine::Sequence sequence = ColorStep(newColor, Seconds(durationInFrames));
    sequence.SetLink(GetGameObject());
    return sequence;
}

// Goes to the new colour and back, d each, and with newColorRemain on to the new colour again over
// 2 * d. For a blink of 3 frames that makes 3 + 3 + 6 = 12 frames, 0.2 s, ending on the new
// colour; without the flag it ends on currentColor after 6.
engine::Sequence ARALineWidget::CreateColorBlinkTween(engine::Color currentColor, engine::Color newColor, int durationInFrames,
                                                      bool newColorRemain) {
    const float d = Seconds(durationInFrames);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(ColorStep(newColor, d));
    sequence.Append(ColorStep(currentColor, d));
    if (newColorRemain) sequence.Append(ColorStep(newColor, 2 * d));
    sequence.SetLink(GetGameObject());
    return sequence;
}

// Tweens the head's scale and the body's width side by side. Every state other than Normal and
// Blocker uses the enlarged sizes, so Resolved looks as large as Selected.
void ARALineWidget::ProceedScaleAnimation(ArrowState newState) {
    // The blocker flash changes colour only.
    if (newState == ArrowState::Blocker) return;
    _scaleTween.Kill();
    _scaleTween = {};
    const bool normal = newState == ArrowState::Normal;
    const float duration = Seconds(ScaleAnimationFrames);
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (engine::SpriteRenderer* head = _head.Get())
        sequence.Append(engine::Tweens::ScaleLocal(head->GetGameObject().GetTransform(), normal ? NormalHeadScale : SelectedHeadScale, duration)
                            .SetEase(engine::Ease::Linear));
    engine::Ref<engine::LineRenderer> line = _line;
    sequence.Join(engine::Tweens::To([line] { return line ? line->Width() : NormalWidth; },
                                     [line](float width) {
                                         if (line) line->SetWidth(width);
                                     },
                                     normal ? NormalWidth : SelectedWidth, duration)
                      .SetEase(engine::Ease::Linear));
    // The parts are linear and the curve lies on the whole sequence, so head and body follow the
    // same easing.
    sequence.SetEase(&UiTweens::OutCirc);
    sequence.SetLink(GetGameObject());
    _scaleTween = sequence;
}

// A former press is cancelled before its token source is replaced; its delay could no longer be
// stopped afterwards. The new source is linked to the object's destruction, which ends the wait as
// well.
void ARALineWidget::OnPointerDown() {
    CancelPointerDownTask();
    _pointerDownCts = engine::CancellationTokenSource::CreateLinked({GetGameObject().GetCancellationTokenOnDestroy()});
    // Set at once and not after the delay, so a tap shorter than the delay still counts as a
    // click.
    _isUnderPointer = true;
    SelectAfterDelay(_pointerDownCts->Token()).Forget();
}

engine::Task<void> ARALineWidget::SelectAfterDelay(engine::CancellationToken token) {
    // A cancellation ends the wait; a forgotten task does not report it.
    co_await engine::Delay(_pointerDownDelay, false, token);
    _isSelected = true;
    AnimateToState(ArrowState::Selected, _defaultColorAnimationDurationInFrames, false);
}

// Returns to Normal before emitting the click, because a handler may start a blink or bump; going
// back to Normal afterwards could replace that colour tween.
void ARALineWidget::OnPointerUp() {
    CancelPointerDownTask();
    AnimateToState(ArrowState::Normal, _defaultColorAnimationDurationInFrames, false);
    // A pointer that slid off has cleared _isUnderPointer, and a line in a bump is animating;
    // neither release gives a click.
    if (_isUnderPointer && !_isAnimating) _onClicked.Emit(this, _lastScreenPosition);
    _isUnderPointer = false;
    _isSelected = false;
}

// Sliding off gives up the press: the later release finds _isUnderPointer false and emits nothing.
void ARALineWidget::OnPointerExit() {
    CancelPointerDownTask();
    if (!_isUnderPointer) return;
    _isUnderPointer = false;
    AnimateToState(ArrowState::Normal, _defaultColorAnimationDurationInFrames, false);
}

// May be called with no press pending, and a second call does nothing, as the source is dropped
// once cancelled.
void ARALineWidget::CancelPointerDownTask() {
    if (!_pointerDownCts) return;
    _pointerDownCts->Cancel();
    _pointerDownCts.reset();
}

engine::Task<void> ARALineWidget::AnimateGameShow() { co_await ARALineMotion::Grow(*this); }

engine::Task<void> ARALineWidget::AnimateLaunch() {
    KillColorTween();
    const ARAArrowViewConfig colors = Config() ? Config()->ArrowConfig() : ARAArrowViewConfig{};
    // Runs beside the flight and is not awaited; the task ends with the flight.
    CreateColorBlinkTween(colors.Color(), colors.SelectedColor(), _defaultColorAnimationDurationInFrames, false);
    co_await ARALineMotion::Launch(*this);
}

// The same flight as a launch, but the line changes to the wand's colour and keeps it instead of
// blinking.
engine::Task<void> ARALineWidget::AnimateHitByMagicWand() {
    KillColorTween();
    const ARAArrowViewConfig colors = Config() ? Config()->ArrowConfig() : ARAArrowViewConfig{};
    CreateColorChangeTween(colors.MagicWandColor(), _defaultColorAnimationDurationInFrames);
    co_await ARALineMotion::Launch(*this);
}

// Fades the line where it lies, over 30 frames or half a second. Only alpha is changed from the
// body's current colour, and the head fades to that same target. Unlike the launch colours, this
// tween is awaited.
engine::Task<void> ARALineWidget::AnimateDissolve() {
    KillColorTween();
    engine::Color faded = _line ? _line->GetColor() : engine::Color::White();
    faded.a = 0;
    co_await CreateColorChangeTween(faded, 30).AwaitCompletion();
}

void ARALineWidget::AnimateArrowIsBlocked() {
    // Has to be set before the state update, which reads and clears it when choosing between blink
    // and plain change.
    _animateBlink = true;
    ForceUpdateStateToNormal(3);
}

// Overlapping flashes are counted so that the last one restores the colour: if a second bump comes
// while the first flash waits, the first ends with the count at 1 and leaves the colour alone. The
// state check keeps a flash from undoing a state set in the meantime, such as a press.
engine::Task<void> ARALineWidget::AnimateIsBlocker() {
    AnimateToState(ArrowState::Blocker, 3, false);
    ++_markAsBlockerRequestsCount;
    co_await engine::Delay(BlockerFlashFrames / 60.0);
    --_markAsBlockerRequestsCount;
    if (_markAsBlockerRequestsCount == 0 && _state == ArrowState::Blocker) AnimateToState(ArrowState::Normal, 10, false);
}

// On success _isAnimating stays true, since the line still rests against its blocker; the caller
// must go on to MoveToInitialPosition with the same target and the returned points. Only a failure
// clears the flag here, as no way back may follow and the line would go on ignoring clicks.
engine::Task<std::vector<engine::Vector3>> ARALineWidget::MoveToPosition(Vector2Int target) {
    _isAnimating = true;
    try {
        co_return co_await ARALineMotion::Bump(*this, target);
    } catch (...) {
        _isAnimating = false;
        throw;
    }
}

// Clears the flag whether the way back completes or throws, so the line takes clicks again in both
// cases; the exception still reaches the caller.
engine::Task<void> ARALineWidget::MoveToInitialPosition(Vector2Int target, std::vector<engine::Vector3> currentPos) {
    try {
        co_await ARALineMotion::Return(*this, target, std::move(currentPos));
    } catch (...) {
        _isAnimating = false;
        throw;
    }
    _isAnimating = false;
}

}  // namespace parlor::arrowsaway
