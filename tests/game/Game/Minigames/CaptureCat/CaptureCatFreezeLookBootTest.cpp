/*
 * Drives the booted game by injected touches and follows the time freeze through the level's
 * frozen flag, the render pipeline's freeze feature and the frame as drawn. A test calls Open,
 * then StartClock, then FreezeFromHud, in that order. Shot refills the shared draw list and
 * FrostIndex searches it, so an index is valid for the latest shot alone. Frames moves the test
 * clock along with the ticks, while the long waits advance it in bigger steps.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CaptureCatBootFixture.h"
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/ZKPGameTimerWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Rendering/FullScreenFreezePass.h"
#include "Services/Automation/AutomatedInteractionService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/RenderPipelineService/RenderPipelineService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "support/ScreenRect.h"

namespace parlor::capturecat::test {

namespace {

// Size of the drawn frame. It need not match the camera's screen size, so screen points have to be
// scaled before they serve as pixel positions.
constexpr int FreezeLookWidth = 540;
constexpr int FreezeLookHeight = 960;

// Sum of the three channel differences, from 0 to 765, with alpha left out. For example (10, 20,
// 30) against (40, 20, 90) gives 30 + 0 + 60 = 90.
int FreezeLookDistance(engine::Rgba8 a, engine::Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace

// The booted capture-cat level from the sixth level on (boosters unlocked), its clock started by
// a drag, and the time freeze tapped on the HUD: the whole screen looks frozen until the freeze
// has run out.
class CaptureCatFreezeLookBootTest : public CaptureCatBootTest {
protected:
    void Open() {
        Boot();
        // The index counts from zero, so 5 is the sixth level. It is set before the card starts
        // the level.
        Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::CaptureCat)->CurrentLevelIndex = 5;
        StartFromCard([this] { return Game() && Game()->BoardWidget() && Game()->BoardWidget()->GetActiveBlockWidgets().size() == 2; });
        // A fatal assertion inside a helper leaves just that helper, so the failure has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        // Pointers() dereferences the current event system, so one must exist before the first
        // touch. Its scene outlives scene changes.
        if (!engine::EventSystem::Current()) engine->Scenes().DontDestroyOnLoadScene().CreateObject("Events")->AddComponent<engine::EventSystem>();
        Frames(30);
    }
    CaptureCatGameWidget* Game() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            for (engine::GameObject* object : scene->RootObjects())
                if (auto* game = object->GetComponentInChildren<CaptureCatGameWidget>(true)) return game;
        // Null while no loaded scene holds the widget; the wait in Open polls through that state.
        return nullptr;
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves a sixtieth of a second before the tick, so the tick already sees the
            // new time.
            clock->Advance(std::chrono::microseconds(16667));
            Tick();
        }
    }
    engine::Input& Pointers() { return engine::EventSystem::Current()->GetInput(); }
    void Tap(engine::Vector2 at) {
        // Down and up go into separate frames, so the game sees a press and then a release.
        Pointers().InjectPointerDown(0, at);
        Frames();
        Pointers().InjectPointerUp(0, at);
        Frames();
    }
    // The blue block a cell to the right: the first touch starts the clock.
    void StartClock() {
        CtcBoardLayoutWidget* board = Game()->BoardWidget();
        auto screen = [&](Vector2Int cell) { return engine::Camera::Main(*engine)->WorldToScreenPoint(board->GetWorldPosition(cell)); };
        // Both points are worked out before the press, so the path stays a straight line between
        // them.
        const engine::Vector2 a = screen({0, 3}), b = screen({1, 3});
        Pointers().InjectPointerDown(0, a);
        Frames();
        for (int i = 1; i <= 10; ++i) {
            // Step i lies i tenths of the way, and the tenth lands exactly on b, where the finger
            // is then lifted.
            Pointers().InjectPointerMove(0, a + (b - a) * (static_cast<float>(i) / 10));
            Frames();
        }
        Pointers().InjectPointerUp(0, b);
        Frames(10);
    }
    // Goes from each automation target up through its parents until it meets the button widget of
    // the time freeze booster. It returns the target rather than the widget's object, since that
    // is what gets tapped, and null if no matching target is active.
    engine::GameObject* FreezeButton() {
        for (const auto& id : AutomatedInteractionService::Find(*engine, InteractionId{BoosterButtonWidget::AutomationId, "", true})) {
            engine::GameObject& target = id->GetGameObject();
            for (engine::GameObject* object = &target; object;
                 object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetGameObject() : nullptr)
                if (auto* button = object->GetComponent<BoosterButtonWidget>())
                    if (button->Booster() && button->Booster()->GetGuid() == BoosterConfigConstants::Booster_TimeFreeze &&
                        target.ActiveInHierarchy())
                        return &target;
        }
        return nullptr;
    }
    // The frame the window would show, drawn by the software renderer with the sprites it is
    // built with; kept where PARLOR_SHOT_DIR says.
    engine::Bitmap Shot(const std::string& name) {
        // The folder is read once per test; later shots reuse the library.
        if (!spritesLoaded) sprites.AddFolder(std::filesystem::path(PARLOR_ASSETS_DIR) / "Sprites");
        spritesLoaded = true;
        engine::SpriteLibrary* before = engine::SpriteLibrary::CurrentForLoading();
        // The library is swapped in just while the list is built and put back at once, so that
        // later ticks run with the one the engine had.
        engine::SpriteLibrary::SetCurrent(&sprites);
        engine::BuildDrawList(*engine, list, FreezeLookWidth, FreezeLookHeight);
        engine::SpriteLibrary::SetCurrent(before);
        engine::SoftwareRenderer renderer(sprites, text);
        renderer.Render(list);
        if (const char* keep = std::getenv("PARLOR_SHOT_DIR")) {
            EXPECT_TRUE(renderer.SavePng((std::filesystem::path(keep) / (name + ".png")).string()));
        }
        // Returned by value, because the renderer is gone when this method ends.
        return renderer.GetBitmap();
    }
    // Position of the first frost item in the last list drawn. The list's size stands for "none",
    // which is why the tests compare against it.
    size_t FrostIndex() const {
        for (size_t i = 0; i < list.Items().size(); ++i)
            if (list.Items()[i].sprite == FullScreenFreezePass::SpriteKey) return i;
        return list.Items().size();
    }
    // Taps the HUD's time freeze; whether the clock froze.
    bool FreezeFromHud() {
        engine::GameObject* button = FreezeButton();
        // An expectation with an early return, as a fatal assertion cannot be used in a method
        // that returns a value.
        EXPECT_NE(button, nullptr) << "the HUD offers the time freeze";
        if (!button) return false;
        Tap(::parlor::test::ScreenRectOf(button).Center());
        return TickUntil([&] { return Level()->IsFrozen(); }, 10);
    }
    FullScreenFreezeFeature& Feature() { return *ServiceLocator::Global().Get<RenderPipelineService>().FreezeFeature(); }

    engine::SpriteLibrary sprites;
    bool spritesLoaded = false;
    engine::TextService text;
    engine::DrawList list;
};

TEST_F(CaptureCatFreezeLookBootTest, TheFreezeTappedOnTheHudFrostsTheScreenEdgesUnderTheHudUntilItRunsOut) {
    Open();
    ASSERT_NE(Game(), nullptr);
    StartClock();
    ASSERT_EQ(Game()->TimerWidget()->State(), GameTimerState::Running);
    // Taken after the drag, with the block already moved, so that the comparison below is not
    // disturbed by that move.
    const engine::Bitmap before = Shot("capture_cat_before_freeze");
    EXPECT_EQ(FrostIndex(), list.Items().size()) << "no frost before the freeze";
    EXPECT_FALSE(Feature().IsActive());

    ASSERT_TRUE(FreezeFromHud()) << "the tap froze the clock";
    // Twenty frames, a third of a second, for the look to build up before it is measured.
    Frames(20);
    EXPECT_TRUE(Feature().IsActive());
    const engine::Bitmap frozen = Shot("capture_cat_freeze_look");
    const size_t frost = FrostIndex();
    ASSERT_LT(frost, list.Items().size()) << "the frozen look is drawn";
    bool hudAbove = false;
    // Items later in the list are painted over earlier ones, so a text after the frost shows above
    // it.
    for (size_t i = frost + 1; i < list.Items().size(); ++i) hudAbove |= list.Items()[i].kind == engine::DrawKind::Text;
    EXPECT_TRUE(hudAbove) << "the HUD's texts come after the frost";

    // The left and right edges halfway down, and the middle of the board.
    const int y = FreezeLookHeight / 2;
    // Pixels 3 and 536 of a 540-wide frame, just inside the left and right edges.
    for (int x : {3, FreezeLookWidth - 4}) {
        SCOPED_TRACE(x);
        const engine::Rgba8 icy = frozen.Pixel(x, y);
        EXPECT_GT(FreezeLookDistance(icy, before.Pixel(x, y)), 90) << "frosted at the edge";
        EXPECT_GT(icy.b, icy.r) << "icy blue";
    }
    const engine::Vector2 middle = engine::Camera::Main(*engine)->WorldToScreenPoint(Game()->BoardWidget()->GetWorldPosition({1, 1}));
    // From camera screen to frame pixels: on a screen 1080 wide, x = 400 would become 400 * 540 /
    // 1080 = 200.
    const int mx = static_cast<int>(middle.x * FreezeLookWidth / engine::Camera::Main(*engine)->ScreenSize().x);
    const int my = static_cast<int>(middle.y * FreezeLookHeight / engine::Camera::Main(*engine)->ScreenSize().y);
    // A small change is allowed here, 24 out of 765, against the more than 90 demanded at the
    // edges.
    EXPECT_LE(FreezeLookDistance(frozen.Pixel(mx, my), before.Pixel(mx, my)), 24) << "the board stays readable";

    // The booster's seconds run out.
    ASSERT_TRUE(TickUntil([&] {
        // The condition itself moves the clock a quarter second per check, so ten seconds pass in
        // 40 checks.
        clock->Advance(std::chrono::milliseconds(250));
        return !Level()->IsFrozen();
    }, 60 * 30));
    Frames(2);
    EXPECT_FALSE(Feature().IsActive());
    // The picture is not compared; the call refills the list that FrostIndex reads next.
    Shot("capture_cat_after_freeze");
    EXPECT_EQ(FrostIndex(), list.Items().size()) << "the frost goes with the freeze";
}

// Extra time bought while frozen ends the freeze through its ended command: the frost goes with
// the snow and the HUD's effect, and does not come back.
TEST_F(CaptureCatFreezeLookBootTest, ExtraTimeDuringTheFreezeEndsTheFrostWithTheRestOfTheFreeze) {
    Open();
    ASSERT_NE(Game(), nullptr);
    StartClock();
    ASSERT_TRUE(FreezeFromHud());
    Frames(20);
    ASSERT_TRUE(Feature().IsActive());
    auto& extra = AddExtraTimeCommandExtensions::GetAddExtraTimeCommand(Find<CommandService>(), 10.0f);
    // Extra time has to be allowed while the clock is frozen, or there would be nothing to test.
    ASSERT_TRUE(extra.CanExecute());
    extra.Execute();
    Frames(2);
    EXPECT_EQ(Game()->TimerWidget()->State(), GameTimerState::Running);
    EXPECT_FALSE(Level()->IsFrozen());
    EXPECT_FALSE(Feature().IsActive());
    // Well past the freeze's own seconds.
    for (int i = 0; i < 80; ++i) {
        // Eighty steps of a quarter second make 20 seconds, so an end of the old freeze that still
        // arrived late would fall inside this loop.
        clock->Advance(std::chrono::milliseconds(250));
        Tick();
    }
    EXPECT_FALSE(Feature().IsActive());
    // Draws again so that the frost is looked for in a current list, not in one from before the
    // wait.
    Shot("capture_cat_frost_after_extra_time");
    EXPECT_EQ(FrostIndex(), list.Items().size());
}

}  // namespace parlor::capturecat::test
