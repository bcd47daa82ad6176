/*
 * Plays a shipped arrows-away level as a demo, advanced by one Tick per frame. Tick first lets
 * StepIntoDemoLevel take the stage from the menu to a field whose lines have appeared, then
 * connects the lines' click signals once. From then on each frame follows the pointer, lets Act
 * make its timed move and counts the frame. Clicks on a line and the bumps made by Act meet in
 * PlayTap, a coroutine that runs the tap command and its animation over many frames and so tests
 * its line again after waiting.
 */
#include "ArrowsFieldDemo.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DemoLevel.h"
#include "Game/Core/Views/TouchInput.h"
#include "Game/Minigames/ArrowsAway/Commands/ARASetupLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Services/CommandService/CommandService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::app {

namespace {

using arrowsaway::ARALinesWidget;
using arrowsaway::ARALineWidget;
using arrowsaway::ARATapCommand;

// Must stay below BumpPeriodFrames: the other 40 of the 160 frames are for the slide to the
// blocker and back, before the next bump starts.
constexpr int BumpHoldFrames = 120;
constexpr int BumpPeriodFrames = 160;
constexpr int LaunchPeriodFrames = 40;
// The camera's opening zoom outlasts the lines' growth.
constexpr int ArrowsSettleFrames = 30;

// An empty list counts as not ready, so the demo doesn't move on before there are lines to
// subscribe to. Otherwise every line and its head must be active.
bool GrownIn(const ARALinesWidget& lines) {
    const std::vector<ARALineWidget*> all = lines.LineWidgets();
    if (all.empty()) return false;
    for (ARALineWidget* line : all)
        if (!line->GetGameObject().ActiveSelf() || !line->Head() || !line->Head()->GetGameObject().ActiveSelf()) return false;
    return true;
}

// Asks what a tap would meet without carrying it out. The yes or no is dropped on purpose, since a
// refused tap can still report a blocked arrow; the status may be null.
std::shared_ptr<const ARATapCommand::Status> TapStatus(CommandService& commands, const ARALineWidget& line) {
    std::shared_ptr<const ARATapCommand::Status> status;
    arrowsaway::ARATapCommandExtensions::GetARATapCommand(commands, line.Arrow()->Id).CanExecute(status, true);
    return status;
}

// The game widget's part until it exists: the tap command, then the flight of a free arrow or
// the bump of a blocked one, its blocker flashing. `holdFrames` keeps a bump at its blocker.
engine::Task<void> PlayTap(ARALinesWidget& lines, engine::Ref<ARALineWidget> line, int holdFrames) {
    auto& commands = ServiceLocator::Global().Get<CommandService>();
    const std::int32_t id = line->Arrow()->Id;
    ARATapCommand& tap = arrowsaway::ARATapCommandExtensions::GetARATapCommand(commands, id);
    std::shared_ptr<const ARATapCommand::Status> status;
    const bool allowed = tap.CanExecute(status, true);
    // Permission and blocking are separate answers. Allowed and free launches; allowed and blocked
    // runs the command and bumps; refused but blocked only bumps; refused and free does nothing.
    // Past this line an unblocked arrow is therefore an allowed one.
    if (!status || (!allowed && !status->IsBlocked)) co_return;
    // Read before the command runs, so the animation follows the answer the tap was judged on.
    const bool blocked = status->IsBlocked;
    const Vector2Int hit = status->HitPosition;
    const std::int32_t blocker = status->BlockerId;
    if (allowed) arrowsaway::ARATapCommandExtensions::ExecuteARATapCommand(commands, id);
    if (!blocked) {
        // The line is taken out of the set and unsubscribed before its flight and destroyed only
        // after it. The reference is tested again because the object may have gone during the
        // wait.
        lines.RemoveWidget(*line);
        line->Unsubscribe();
        co_await line->AnimateLaunch();
        if (line) lines.DestroyWidget(*line);
        co_return;
    }
    // The points returned by the slide are kept and handed to MoveToInitialPosition for the way
    // back.
    std::vector<engine::Vector3> bumped = co_await line->MoveToPosition(hit);
    if (!line) co_return;
    // Left out when the command was refused, so repeated bumps of the same arrow show only the
    // slide and the blocker's flash.
    if (allowed) line->AnimateArrowIsBlocked();
    // Flashes overlapping within their 10 frames keep the blocker red.
    for (int held = 0; held < holdFrames; held += 5) {
        // Not awaited, so a new flash starts every 5 frames over the last one: a hold of 120 gives
        // 24 of them. A hold of 0 skips the loop and leaves just the flash below, which runs
        // together with the slide back.
        lines.AnimateArrowIsBlocker(blocker).Forget();
        co_await engine::DelayFrames(5);
        if (!line) co_return;
    }
    std::vector<engine::Task<void>> together;
    together.push_back(lines.AnimateArrowIsBlocker(blocker));
    together.push_back(line->MoveToInitialPosition(hit, std::move(bumped)));
    co_await engine::WhenAll(std::move(together));
}

}  // namespace

// Splits at the first colon: "arrows-bump:12" gives the action "arrows-bump" and level 12, and
// with no colon the whole text is the name and the level is 1. "arrows:", "arrows:0" and
// "arrows:2x" are refused. The outputs are set before the number is checked, so they count only
// when the result is true.
bool ArrowsFieldDemo::Parse(const std::string& mode, std::string& action, int& level) {
    const std::string name = mode.substr(0, mode.find(':'));
    if (name != "arrows" && name != "arrows-bump" && name != "arrows-launch") return false;
    action = name;
    level = 1;
    if (name.size() == mode.size()) return true;
    const std::string number = mode.substr(name.size() + 1);
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), level);
    return ec == std::errc() && end == number.data() + number.size() && level >= 1;
}

ArrowsFieldDemo::ArrowsFieldDemo(const std::string& mode) {
    if (!Parse(mode, _action, _level)) _action = "arrows";
}

void ArrowsFieldDemo::Tick() {
    auto* screens = ServiceLocator::Global().TryGet<IUiManagerService>();
    auto* commands = ServiceLocator::Global().TryGet<CommandService>();
    if (!screens || !commands) return;
    if (_stage == DemoLevelStage::Menu || _stage == DemoLevelStage::Starting) {
        _stage = StepIntoDemoLevel(
            _stage, *screens, GameStateType::Game_ArrowsAway,
            [&] {
                auto* levels = ServiceLocator::Global().TryGet<JsonConfigService>();
                // Levels are counted from 1 on the command line and from 0 here, so "arrows:3"
                // asks for index 2. A missing service, a missing level and level data of another
                // type all come out as null.
                const auto level =
                    levels ? std::dynamic_pointer_cast<arrowsaway::ARALevelData>(
                                 levels->GetLevelData(_level - 1, levels->GetNamedLevelSequence("ARALevelsSequence"), 0))
                           : nullptr;
                if (!level) {
                    engine::Console::LogError("[ArrowsFieldDemo] the shipped arrows-away sequence has no level " +
                                              std::to_string(_level));
                    // False makes StepIntoDemoLevel end in Done, so the error is logged once and
                    // not on every frame.
                    return false;
                }
                arrowsaway::ARASetupLevelCommandExtensions::ExecuteARASetupLevelCommand(*commands, level);
                return true;
            },
            [this] {
                ARALinesWidget* lines = FindInLoadedScenes<ARALinesWidget>(engine::Engine::Current());
                if (!lines || !GrownIn(*lines)) return false;
                // Reached once: returning true moves the stage to Shown, and this lambda is not
                // called again, so each line gets one click handler.
                _lines = lines;
                Subscribe(*lines);
                return true;
            });
        return;
    }
    if (_stage != DemoLevelStage::Shown) return;
    // Comes back null when the lines widget is gone, for example once its scene has closed; the
    // demo then ends for good.
    ARALinesWidget* lines = _lines.Get();
    if (!lines) {
        _stage = DemoLevelStage::Done;
        return;
    }
    FollowMouse(*lines);
    Act(*lines);
    ++_shownFrames;
}

// The handler holds references that can be tested, not plain pointers, since a click may come
// after either widget has been destroyed. The connections are kept in `_clicks`.
void ArrowsFieldDemo::Subscribe(ARALinesWidget& lines) {
    engine::Ref<ARALinesWidget> owner(&lines);
    for (ARALineWidget* line : lines.LineWidgets())
        _clicks.Add(line->OnClicked().Connect([owner](ARALineWidget* clicked, engine::Vector2) {
            if (owner && clicked) PlayTap(*owner, engine::Ref<ARALineWidget>(clicked), 0).Forget();
        }));
}

// Acts on changes only, by comparing with the state of the frame before: a new press selects the
// line under the pointer unless it landed on a button, and the release lets that line go. Act uses
// the same pair of calls to imitate a tap.
void ArrowsFieldDemo::FollowMouse(ARALinesWidget& lines) {
    const bool down = TouchInput::ActiveCount() > 0;
    if (down && !_mouseDown && !TouchInput::LastPressOnButton()) {
        const engine::Vector2 screen = TouchInput::MainPointerPosition();
        if (engine::Camera* camera = engine::Camera::Main(lines.GetGameObject().GetEngine()))
            lines.TrySelectLine(camera->ScreenToWorldPoint(screen), screen);
    } else if (!down && _mouseDown && lines.LineUnderPointer()) {
        lines.ResetSelectedLine(true);
    }
    _mouseDown = down;
}

void ArrowsFieldDemo::Act(ARALinesWidget& lines) {
    auto& commands = ServiceLocator::Global().Get<CommandService>();
    const bool bump = _action == "arrows-bump";
    // Counting starts when the field is shown, so launches come at frames 30, 70, 110 and bumps at
    // 30, 190, 350. Plain "arrows" never acts by itself.
    if (_action == "arrows" || _shownFrames < ArrowsSettleFrames || (_shownFrames - ArrowsSettleFrames) % (bump ? BumpPeriodFrames : LaunchPeriodFrames) != 0)
        return;
    // The same blocked arrow each time (its first tap costs an attempt, the later ones are
    // refused and bump all the same); the blocker farthest from it shows the slide best.
    ARALineWidget* chosen = nullptr;
    // Starts below zero so that a blocked arrow with no steps to its hit position can still be
    // chosen.
    int farthest = -1;
    for (ARALineWidget* line : lines.LineWidgets()) {
        const auto status = TapStatus(commands, *line);
        if (!status) continue;
        // Launching takes the first free arrow and stops looking, while bumping has to compare all
        // the blocked ones.
        if (!bump && !status->IsBlocked) {
            chosen = line;
            break;
        }
        if (!bump || !status->IsBlocked) continue;
        const Vector2Int head = line->Arrow()->Position;
        // Steps along the grid: a head at (2, 3) with its hit at (2, 7) is 4 away. The strict
        // comparison below keeps the first of equals, which keeps the choice the same from one
        // round to the next.
        const int steps = std::abs(status->HitPosition.x - head.x) + std::abs(status->HitPosition.y - head.y);
        if (steps > farthest) {
            farthest = steps;
            chosen = line;
        }
    }
    // With no fitting arrow this round is skipped, and the next period tries again.
    if (!chosen) return;
    if (bump) {
        PlayTap(lines, engine::Ref<ARALineWidget>(chosen), BumpHoldFrames).Forget();
        return;
    }
    // A tap as a finger gives it: through the tap zones, pressed and let go.
    const engine::Vector3 at = chosen->GetGameObject().GetTransform().Position();
    if (lines.TrySelectLine(at, {})) lines.ResetSelectedLine(true);
}

}  // namespace parlor::app
