/*
 * Plays scripted pointer events and frame ticks into a board item view and checks which taps and
 * holds come out, then checks its layer order, its eases and its movement tweens. The overridden
 * hold handlers and the tap connection write to one shared log, so the order of different
 * callbacks is tested as well as their number. Time passes only through Tick, which is why hold
 * timing and tween progress are stated in frames. The movement test keeps the task or starts the
 * tween first, ticks part of the way, checks, and then ticks past the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Minigames/Common/BoardItemViewBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace parlor::test {
namespace {

// Records the taps and holds the base raises.
class RecordingItemView : public BoardItemViewBase {
public:
    // One list for taps and holds, because a release after a hold raises both and the tests pin
    // down which comes first.
    std::vector<std::string> log;
    void SetAudioPresenter() override {}
    void MakeActive(bool) override {}
    void HandleStartClickHolding() override { log.push_back("hold"); }
    void HandleStopClickHolding(bool isClicked) override { log.push_back(isClicked ? "end:true" : "end:false"); }
};

class BoardItemViewBaseTest : public EngineTest {
protected:
    // The board position {3, 4} set here is what the tap handler receives, so an expected tap
    // reads "tap 3,4". The handler also checks that the view passed along is the one that raised
    // the event.
    void SetUp() override {
        object = engine->Scenes().ActiveScene().CreateObject("Item");
        view = object->AddComponent<RecordingItemView>();
        view->SetPosition({3, 4});
        taps = view->OnClicked().Connect([this](Vector2Int p, BoardItemViewBase& v) {
            EXPECT_EQ(&v, view);
            view->log.push_back("tap " + std::to_string(p.x) + "," + std::to_string(p.y));
        });
    }
    // Runs one pointer script: d press, u release, x leave, e enter, a number of frames waits.
    void Play(const std::string& script) {
        // The same default event data serves the whole script, so the outcome depends on the order
        // and timing of the calls.
        engine::PointerEventData data;
        for (size_t i = 0; i < script.size(); ++i) {
            const char c = script[i];
            if (c == 'd') view->OnPointerDown(data);
            if (c == 'u') view->OnPointerUp(data);
            if (c == 'x') view->OnPointerExit(data);
            if (c == 'e') view->OnPointerEnter(data);
            // Only a dot advances time. Letters that stand next to each other therefore happen
            // within the same frame.
            if (c == '.') Tick(1);
        }
    }
    engine::GameObject* object = nullptr;
    RecordingItemView* view = nullptr;
    engine::Connection taps;
};

std::string Frames(int n) { return std::string(static_cast<size_t>(n), '.'); }

TEST_F(BoardItemViewBaseTest, PointerRulesTurnPressesIntoTapsAndHolds) {
    struct Case {
        const char* name;
        std::string script;
        bool pressIsTap;
        std::vector<std::string> expected;
    };
    // A release after a hold logs the tap before "end:true". Leaving the item and releasing
    // outside gives "end:false" with no tap, and the 30 frames away raise no hold. In the case
    // that comes back, 6 + 6 + 3 frames pass between press and release but only 9 of them over the
    // item, so it stays a plain tap. With the press as the tap, 30 held frames add neither a hold
    // nor a second tap.
    const std::vector<Case> cases = {
        {"quick tap", "d" + Frames(12) + "u", false, {"tap 3,4"}},
        {"held 0.3 s", "d" + Frames(18) + "u", false, {"hold", "tap 3,4", "end:true"}},
        {"left and released outside", "d" + Frames(3) + "x" + Frames(30) + "u", false, {"end:false"}},
        {"left and came back", "d" + Frames(6) + "x" + Frames(6) + "e" + Frames(3) + "u", false, {"tap 3,4"}},
        {"press is a tap", "d" + Frames(30) + "u", true, {"tap 3,4"}},
        {"release without a press", "u", false, {}},
    };
    for (const Case& c : cases) {
        // The cases share one view, so the log is emptied first, and each case must end in state
        // None or the next one would start in the middle of a press.
        view->log.clear();
        view->SetUsePointerDown(c.pressIsTap);
        Play(c.script);
        EXPECT_EQ(view->log, c.expected) << c.name;
        EXPECT_EQ(view->CurrentPointerState(), BoardItemViewBase::PointerState::None) << c.name;
    }
}

TEST_F(BoardItemViewBaseTest, HoldStartsAtTheThresholdAndComingBackKeepsIt) {
    // After 14 frames there is no hold yet and after 16 there is one, which brackets the threshold
    // without depending on the exact frame.
    Play("d" + Frames(14));
    EXPECT_TRUE(view->log.empty());
    Play(Frames(2));
    EXPECT_EQ(view->log, (std::vector<std::string>{"hold"}));
    // The timer is not running while the pointer is away; back over the item it is a hold again.
    Play("x" + Frames(10) + "e");
    // The log checked after the release still has a single "hold", so coming back restores the
    // state without raising the hold again.
    EXPECT_EQ(view->CurrentPointerState(), BoardItemViewBase::PointerState::Holding);
    Play("u");
    EXPECT_EQ(view->log, (std::vector<std::string>{"hold", "tap 3,4", "end:true"}));
}

TEST_F(BoardItemViewBaseTest, LayerOrdersStepByAHundredPerRow) {
    // The order is 100 * (row + 1), so row 0 already sits at 100 and row 3 gives 400.
    EXPECT_EQ(view->GetLayerOrder(0), 100);
    EXPECT_EQ(view->GetLayerOrder(3), 400);
}

TEST_F(BoardItemViewBaseTest, DiagonalStepsEaseTheirHalvesOppositeWays) {
    using E = engine::Ease;
    struct Case {
        DiagonalDirection direction;
        E x, y;
    };
    // None hands back the ease passed in, here Linear. Inner and Outer ignore it and mirror each
    // other: what x gets in one, y gets in the other.
    for (const Case& c : {Case{DiagonalDirection::None, E::Linear, E::Linear}, Case{DiagonalDirection::Inner, E::InQuad, E::OutQuad},
                          Case{DiagonalDirection::Outer, E::OutQuad, E::InQuad}}) {
        EXPECT_EQ(BoardItemViewBase::GetEaseForDiagonalDirectionX(c.direction, E::Linear), c.x);
        EXPECT_EQ(BoardItemViewBase::GetEaseForDiagonalDirectionY(c.direction, E::Linear), c.y);
    }
}

TEST_F(BoardItemViewBaseTest, ARouteStepTakesFourFramesAndTheTrayMovesLandOnTheParent) {
    engine::Task<void> step = view->PlayShift({2, -3, 0}, DiagonalDirection::Inner);
    // Inner: the y half eases out, so it is further along than the x half mid-way.
    Tick(3);
    const engine::Vector3 mid = object->GetTransform().Position();
    // Dividing each coordinate by its target, 2 and -3, gives the fraction travelled on each axis,
    // so the two can be compared although their distances differ.
    EXPECT_GT(-mid.y / 3, mid.x / 2);
    EXPECT_FALSE(step.IsCompleted());
    Tick(2);
    EXPECT_TRUE(step.IsCompletedSuccessfully());
    EXPECT_NEAR(object->GetTransform().Position().x, 2, 1e-5);
    EXPECT_NEAR(object->GetTransform().Position().y, -3, 1e-5);

    // Starting at half scale lets the end of the tray move show that it restores the scale to 1 as
    // well as bringing the local position to zero.
    object->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    view->PlayMoveToTray(0.1f);
    // A second move replaces the first, which stops where it is.
    view->PlayMoveToTray(0.2f);
    // Six frames are 0.1 s, when the first move would have landed. An x still clearly above zero
    // shows that the 0.2 s move is the one running, and 14 frames in total carry it past its end.
    Tick(6);
    EXPECT_GT(object->GetTransform().LocalPosition().x, 0.01f);
    Tick(8);
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0, 1e-5);
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1, 1e-5);
}

}  // namespace
}  // namespace parlor::test
