/*
 * Plays a parsed script against the running game. Tick runs the current step and goes on to the
 * next in the same call for as long as steps finish at once; a step that has to wait is run again
 * on the next Tick. _ticks, _elapsed and _phase belong to the current step and are cleared when it
 * ends, while _timeout lasts until another timeout step. Taps, drags and typing reach the game as
 * input through the host. Expectations read scenes and services and retry through WaitOrFail. The
 * first failure records its message and ends the run.
 */
#include "Services/Automation/PlayScriptRunner.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "Services/Automation/AutomatedInteractionService.h"
#include "Services/Automation/PictureCheck.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/Popup/PopupService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/EngineHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutAudit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace parlor {

namespace {

constexpr float kRunnerReferenceWidth = 1080;
constexpr float kRunnerReferenceHeight = 1920;
// With it 0.49995 seconds pass for 0.5; without it a wait could last one frame more.
constexpr double kTimeEpsilon = 1e-4;  // summed frame times fall a little short of whole values
constexpr size_t kTextsQuoted = 8;
constexpr size_t kFaultsListed = 24;

std::string Seconds(float seconds) {
    char buffer[32];
    // %g drops trailing zeros, so 3 gives 3s and 0.5 gives 0.5s, the way a script writes them.
    std::snprintf(buffer, sizeof buffer, "%gs", static_cast<double>(seconds));
    return buffer;
}

// Texts from the script and the screen, escaped and bounded.
std::string Quote(const std::string& text) { return "\"" + PlayScript::Echo(text) + "\""; }

// A fault's description on one line, however long: the object paths are what a reader needs.
std::string Unbroken(std::string text) {
    // Control characters become blanks instead of escapes and nothing is cut, unlike in
    // PlayScript::Echo.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return text;
}

// Visits root objects only; going down into their children is left to the visitor.
template <class Visit>
void ForEachRoot(engine::Engine& engine, Visit visit) {
    for (engine::Scene* scene : engine.Scenes().LoadedScenes())
        for (engine::GameObject* root : scene->RootObjects()) visit(*root);
    for (engine::GameObject* root : engine.Scenes().DontDestroyOnLoadScene().RootObjects()) visit(*root);
}

// The labels a player can see: active and enabled, with some colour.
std::vector<const engine::Text*> VisibleTexts(engine::Engine& engine) {
    // Raw pointers, good for use at once: a label may be destroyed in a later frame, so they must
    // not be kept across ticks.
    std::vector<const engine::Text*> texts;
    ForEachRoot(engine, [&](engine::GameObject& root) {
        for (engine::Text* text : root.GetComponentsInChildren<engine::Text>())
            if (text->IsActiveAndEnabled() && text->GetColor().a > 0) texts.push_back(text);
    });
    return texts;
}

// Window pixels of the element's centre: its rectangle under a canvas, else its position
// through the main camera.
std::optional<engine::Vector2> ScreenCentre(engine::Engine& engine, engine::GameObject& object) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object.GetTransform())) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Without a main camera an object that has no rectangle has no place on screen, and the caller
    // gets an empty result.
    if (engine::Camera* camera = engine::Camera::Main(engine)) return camera->WorldToScreenPoint(object.GetTransform().Position());
    return std::nullopt;
}

// An object counts as within itself, and null is within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object; object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetGameObject() : nullptr)
        if (object == &ancestor) return true;
    return false;
}

bool HasButtonAbove(const engine::GameObject* object) {
    // Starts at the object itself, so a hit on the button and a hit on a label inside it both
    // count.
    for (; object; object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetGameObject() : nullptr)
        if (object->GetComponent<engine::Button>()) return true;
    return false;
}

// The interface element that would take a press at the point instead of `object`, or null. An
// interface element is reached when the topmost hit is itself, inside it or around it; a board
// element (no rectangle) loses the press to a button over it, as the board's touch handling does.
const engine::GameObject* TakenBy(engine::GameObject& object, engine::Vector2 window) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return nullptr;
    const engine::RaycastResult hit = events->Raycast(window);
    // A hit on something that is not interface counts as no hit: it never takes the press here.
    const engine::GameObject* top = hit.isUi ? hit.gameObject.Get() : nullptr;
    if (!top) return nullptr;
    // A tutorial's overlay hands a tap in one of its holes on to what the hole shows.
    if (const auto* holes = top->GetComponent<engine::HoleOverlay>(); holes && holes->HoleAt(holes->ToViewport(window)) >= 0) return nullptr;
    if (dynamic_cast<engine::RectTransform*>(&object.GetTransform()))
        return IsWithin(top, object) || IsWithin(&object, *top) ? nullptr : top;
    // A plain panel or picture over a board element therefore does not count as taking the tap.
    return HasButtonAbove(top) ? top : nullptr;
}

bool IsUnsized(engine::GameObject& object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.GetTransform());
    if (!rect) return false;
    // World corners include the scale of the object and its parents, so a large rectangle scaled
    // to zero is caught. One flat side is enough.
    auto corners = rect->GetWorldCorners();
    const engine::Vector2 size = corners[2] - corners[0];
    return std::abs(size.x) < 1e-3f || std::abs(size.y) < 1e-3f;
}

}  // namespace

PlayScriptRunner::PlayScriptRunner(PlayScript script, engine::EngineHost& host) : _script(std::move(script)), _host(host) {}

// Meant to be called once per frame: a call adds at most one frame to the current step's count and
// time. After the end it just returns the final status.
PlayScriptRunner::Status PlayScriptRunner::Tick() {
    while (_status == Status::Running) {
        // Tested on each turn of the loop, so the Tick that completes the last step already
        // reports Finished.
        if (_index >= _script.Steps().size()) {
            _status = Status::Finished;
            break;
        }
        const PlayScriptStep& step = _script.Steps()[_index];
        // The frame that just ran counts for a step already under way.
        if (_ticks > 0) _elapsed += _host.GetEngine().GetTime().UnscaledDeltaTime();
        Outcome outcome = Run(step);
        ++_ticks;
        // Wait leaves the step in place for the next Tick. After Fail the status is already set,
        // and _index still points at the step that failed.
        if (outcome != Outcome::Done) break;
        ++_index;
        // The next step must start from zero: a leftover _phase would make a tap skip its press,
        // and leftover time would eat into the timeout.
        _ticks = 0;
        _elapsed = 0;
        _phase = 0;
    }
    return _status;
}

PlayScriptRunner::Outcome PlayScriptRunner::Run(const PlayScriptStep& step) {
    using Kind = PlayScriptStep::Kind;
    switch (step.kind) {
        // wait 2 runs with _ticks at 0, 1 and 2 and ends on the third run, two frames after the
        // first; wait 0 passes at once.
        case Kind::WaitFrames: return _ticks >= step.frames ? Outcome::Done : Outcome::Wait;
        case Kind::WaitSeconds: return _elapsed + kTimeEpsilon >= step.seconds ? Outcome::Done : Outcome::Wait;
        // Takes no frame and holds for the steps after it.
        case Kind::Timeout: _timeout = step.seconds; return Outcome::Done;
        case Kind::TapElement: return TapElement(step);
        case Kind::TapPoint:
            // Converted once, so the release lands on the same pixel as the press even if the
            // frame's size changes in between.
            if (_phase == 0) _point = ToWindow(step.from);
            return Tap(_point);
        case Kind::Drag: return Drag(step);
        case Kind::DragElements: return DragElements(step);
        case Kind::Screenshot: {
            std::string error;
            // Not retried: a failed save ends the script whatever the timeout.
            if (!_host.SaveScreenshot(step.text, error)) return Fail(error);
            return Outcome::Done;
        }
        case Kind::ExpectText: return ExpectText(step);
        case Kind::ExpectState: return ExpectState(step);
        case Kind::ExpectScreen: return ExpectScreen(step);
        case Kind::ExpectPictures: return ExpectPictures();
        case Kind::ExpectLayout: return ExpectLayout();
        case Kind::Type: return TypeText(step);
        case Kind::Erase: return Erase(step);
    }
    return Fail("unknown step");
}

PlayScriptRunner::Outcome PlayScriptRunner::TapElement(const PlayScriptStep& step) {
    // Once pressed, the element is not looked up again: the press may have moved, hidden or
    // destroyed it, and the release has to land where the press did.
    if (_phase > 0) return Tap(_point);
    auto found = AutomatedInteractionService::Find(_host.GetEngine(), step.element);
    // An active element that is passed over adds to exactly one of these counts, an inactive one
    // to none. The message below depends on that to work out the inactive ones.
    std::size_t unsized = 0, covered = 0, outside = 0, under = 0;
    std::string takenBy;
    const engine::Vector2 frame{static_cast<float>(_host.FrameWidth()), static_cast<float>(_host.FrameHeight())};
    // Of several with the id, the first a tap at its centre reaches, as a player's would: inside
    // the frame, with nothing over it that takes the press.
    for (auto& element : found) {
        engine::GameObject& object = element->GetGameObject();
        if (!object.ActiveInHierarchy()) continue;
        // Scaled to nothing (a button still to grow in), it cannot be hit yet.
        if (IsUnsized(object)) {
            ++unsized;
            continue;
        }
        auto centre = ScreenCentre(_host.GetEngine(), object);
        // Fails without waiting for the timeout, unlike the other reasons for passing an element
        // over.
        if (!centre) return Fail("the element with automation id " + Quote(step.element.Id) + " has no place on screen");
        // The far edges are outside: in a frame 1080 wide, 1079.5 is in and 1080 is out. Written
        // as "not inside", the test also turns away a centre that is not a number.
        if (!(centre->x >= 0 && centre->y >= 0 && centre->x < frame.x && centre->y < frame.y)) {
            ++outside;
            continue;
        }
        if (!element->Reaches(*centre)) {
            ++covered;
            continue;
        }
        if (const engine::GameObject* other = TakenBy(object, *centre)) {
            ++under;
            // With several elements covered, the message names only the last one's obstacle.
            takenBy = other->Name();
            continue;
        }
        _point = *centre;
        // _phase is still 0 here, so this call makes the press in the same frame as the search.
        return Tap(_point);
    }
    std::string reason = "no active element has the automation id " + Quote(step.element.Id);
    // With 5 found, 1 of no size and 2 covered, placed is 3 and the message speaks of 2 inactive.
    const std::size_t placed = unsized + covered + outside + under;
    if (found.size() > placed) reason += " (" + std::to_string(found.size() - placed) + " inactive)";
    if (unsized > 0) reason += " (" + std::to_string(unsized) + " of no size)";
    if (covered > 0) reason += " (" + std::to_string(covered) + " covered at its centre)";
    if (outside > 0) reason += " (" + std::to_string(outside) + " with its centre outside the visible frame)";
    if (under > 0) reason += " (" + std::to_string(under) + " under " + Quote(takenBy) + ", which takes the tap)";
    // As _phase is still 0, the next Tick searches afresh and can find an element that has since
    // appeared, grown or been uncovered.
    return WaitOrFail(reason);
}

// Press in this frame, release in the next, and let one more frame handle the release.
PlayScriptRunner::Outcome PlayScriptRunner::Tap(engine::Vector2 window) {
    // The switch sees the phase before the increment, so three calls in a row give press, release
    // and done. Callers pass the same point each time.
    switch (_phase++) {
        case 0: _host.PressMouse(window); return Outcome::Wait;
        case 1: _host.ReleaseMouse(window); return Outcome::Wait;
        default: return Outcome::Done;
    }
}

PlayScriptRunner::Outcome PlayScriptRunner::Drag(const PlayScriptStep& step) { return DragBetween(ToWindow(step.from), ToWindow(step.to)); }

// Both ends are found when the drag starts; what moves under the finger does not move them.
PlayScriptRunner::Outcome PlayScriptRunner::DragElements(const PlayScriptStep& step) {
    if (_phase == 0) {
        // Both ends have to be found in the same frame. Until then nothing is pressed, and the
        // next Tick looks for both again.
        std::string reason;
        const std::optional<engine::Vector2> from = ElementCentre(step.element, reason);
        if (!from) return WaitOrFail(reason);
        const std::optional<engine::Vector2> to = ElementCentre(step.toElement, reason);
        if (!to) return WaitOrFail(reason);
        _point = *from;
        _toPoint = *to;
    }
    return DragBetween(_point, _toPoint);
}

// Gives the first active element with a size whose centre lies in the frame, without asking what
// covers it, as TapElement does. It writes reason only when it returns nothing.
std::optional<engine::Vector2> PlayScriptRunner::ElementCentre(const InteractionId& id, std::string& reason) const {
    const engine::Vector2 frame{static_cast<float>(_host.FrameWidth()), static_cast<float>(_host.FrameHeight())};
    std::size_t inactive = 0, outside = 0;
    for (auto& element : AutomatedInteractionService::Find(_host.GetEngine(), id)) {
        if (!element) continue;
        engine::GameObject& object = element->GetGameObject();
        if (!object.ActiveInHierarchy() || IsUnsized(object)) {
            // Elements of no size are counted as inactive here; TapElement lists them apart.
            ++inactive;
            continue;
        }
        const std::optional<engine::Vector2> centre = ScreenCentre(_host.GetEngine(), object);
        if (centre && centre->x >= 0 && centre->y >= 0 && centre->x < frame.x && centre->y < frame.y) return centre;
        // An object with no place on screen at all is counted here too.
        ++outside;
    }
    reason = "no active element has the automation id " + Quote(id.Id + (id.RuntimeSubId.empty() ? "" : ":" + id.RuntimeSubId));
    if (inactive > 0) reason += " (" + std::to_string(inactive) + " inactive)";
    if (outside > 0) reason += " (" + std::to_string(outside) + " with its centre outside the visible frame)";
    return std::nullopt;
}

PlayScriptRunner::Outcome PlayScriptRunner::DragBetween(engine::Vector2 from, engine::Vector2 to) {
    // Phase 0 presses, phases 1 to DragFrames move, the next one releases and the one after ends
    // the step: DragFrames + 3 calls in all.
    int phase = _phase++;
    if (phase == 0) {
        _host.PressMouse(from);
    } else if (phase <= DragFrames) {
        // t climbs from 1 / DragFrames to exactly 1, so the pointer already rests on the target in
        // the frame before the release. The cast keeps the division from being a whole-number one.
        float t = static_cast<float>(phase) / DragFrames;
        _host.MoveMouse(engine::Lerp(from, to, t));
    } else if (phase == DragFrames + 1) {
        _host.ReleaseMouse(to);
    } else {
        return Outcome::Done;
    }
    return Outcome::Wait;
}

PlayScriptRunner::Outcome PlayScriptRunner::ExpectText(const PlayScriptStep& step) {
    auto texts = VisibleTexts(_host.GetEngine());
    // The whole label has to match, capitals and blanks included; a part of it is not enough.
    for (const engine::Text* text : texts)
        if (text->GetText() == step.text) return Outcome::Done;
    std::string shown;
    for (size_t i = 0; i < texts.size() && i < kTextsQuoted; ++i) shown += (i ? ", " : "") + Quote(texts[i]->GetText());
    if (texts.size() > kTextsQuoted) shown += ", ...";
    return WaitOrFail("no text on screen reads " + Quote(step.text) + " (on screen: " + (shown.empty() ? "nothing" : shown) + ")");
}

PlayScriptRunner::Outcome PlayScriptRunner::ExpectState(const PlayScriptStep& step) {
    auto* states = ServiceLocator::Global().TryGet<IGameStateService>();
    // The game's services start on its first frames; a script may begin before that.
    if (!states) return WaitOrFail("there is no game-state service to ask");
    // Names can be compared as text because the parser accepts only known state names.
    std::string current(EnumName(states->CurrentState()));
    if (current == step.text) return Outcome::Done;
    return WaitOrFail("the game state is " + current + ", not " + PlayScript::Echo(step.text));
}

PlayScriptRunner::Outcome PlayScriptRunner::ExpectScreen(const PlayScriptStep& step) {
    auto* screens = ServiceLocator::Global().TryGet<IUiManagerService>();
    if (!screens) return WaitOrFail("there is no screen stack to ask");
    if (screens->IsWindowOpen(step.text)) return Outcome::Done;
    // The framework popups are outside the screen stack.
    if (auto* popups = ServiceLocator::Global().TryGet<PopupService>(); popups && popups->IsPopupOpen(step.text)) return Outcome::Done;
    return WaitOrFail("the screen " + Quote(step.text) + " is not open");
}

PlayScriptRunner::Outcome PlayScriptRunner::ExpectPictures() {
    // Lines and dots under 40 reference pixels are left out: they are drawn plain on purpose.
    const float minimumSide = 40 * static_cast<float>(_host.FrameWidth()) / kRunnerReferenceWidth;
    // minimumSide follows the frame's width: at 540 pixels it is 40 * 540 / 1080 = 20.
    const engine::Vector2 window{static_cast<float>(_host.FrameWidth()), static_cast<float>(_host.FrameHeight())};
    const std::vector<std::string> missing = PictureCheck::MissingPictures(_host.GetEngine(), window, minimumSide);
    if (missing.empty()) return Outcome::Done;
    std::string listed;
    for (size_t i = 0; i < missing.size() && i < kTextsQuoted; ++i) listed += (i ? ", " : "") + PlayScript::Echo(missing[i]);
    if (missing.size() > kTextsQuoted) listed += ", ...";
    // Not final before the timeout, as a picture may still be loading. The number is the full
    // count even when the list is cut.
    return WaitOrFail(std::to_string(missing.size()) + " visible images have no picture: " + listed);
}

PlayScriptRunner::Outcome PlayScriptRunner::ExpectLayout() {
    const engine::Vector2 frame{static_cast<float>(_host.FrameWidth()), static_cast<float>(_host.FrameHeight())};
    const auto faults = engine::LayoutAudit::Check(_host.GetEngine(), frame);
    if (faults.empty()) return Outcome::Done;
    std::string listed;
    for (size_t i = 0; i < faults.size() && i < kFaultsListed; ++i)
        listed += (i ? "; " : "") + Unbroken(engine::LayoutAudit::Describe(faults[i]));
    if (faults.size() > kFaultsListed) listed += "; ...";
    return WaitOrFail(std::to_string(faults.size()) + " layout fault(s): " + listed);
}

// Typed in one frame; the next frame has handled it.
PlayScriptRunner::Outcome PlayScriptRunner::TypeText(const PlayScriptStep& step) {
    if (_phase > 0) return Outcome::Done;
    // The focus may come some frames after the tap that asks for it. _phase stays 0 meanwhile, so
    // nothing has been typed yet.
    if (!engine::InputField::Focused()) return WaitOrFail("no text field has the focus");
    // Marks the text as sent; without this the next Tick would type it again.
    ++_phase;
    _host.TypeText(step.text);
    return Outcome::Wait;
}

PlayScriptRunner::Outcome PlayScriptRunner::Erase(const PlayScriptStep& step) {
    if (_phase > 0) return Outcome::Done;
    engine::InputField* field = engine::InputField::Focused();
    if (!field) return WaitOrFail("no text field has the focus");
    ++_phase;
    // A negative count means all, with one press per code point: héy takes 3 although it is 4
    // bytes in UTF-8. An empty field takes none, and the step still passes.
    const int presses = step.frames < 0 ? engine::InputField::CountCodePoints(field->Value()) : step.frames;
    for (int i = 0; i < presses; ++i) _host.PressErase();
    return Outcome::Wait;
}

PlayScriptRunner::Outcome PlayScriptRunner::WaitOrFail(const std::string& reason) {
    // Under timeout 3s, 2.9998 seconds still waits and 2.99995 fails; under timeout 0s the first
    // try decides. Callers come here with _phase at 0, so that the retry starts the step over.
    if (_elapsed + kTimeEpsilon < _timeout) return Outcome::Wait;
    return Fail(reason + " after " + Seconds(_timeout));
}

PlayScriptRunner::Outcome PlayScriptRunner::Fail(const std::string& reason) {
    // Relies on _index still being that of the failing step, which Tick moves on only after Done.
    const PlayScriptStep& step = _script.Steps()[_index];
    _error = _script.Name() + ":" + std::to_string(step.line) + ": " + PlayScript::Echo(step.source) + ": " + reason;
    _status = Status::Failed;
    return Outcome::Fail;
}

engine::Vector2 PlayScriptRunner::ToWindow(engine::Vector2 reference) const {
    // Each axis scales by itself: in a frame of 1080 x 2400 the point (540, 960) becomes (540,
    // 1200), the middle of both.
    return {reference.x * static_cast<float>(_host.FrameWidth()) / kRunnerReferenceWidth,
            reference.y * static_cast<float>(_host.FrameHeight()) / kRunnerReferenceHeight};
}

}  // namespace parlor
