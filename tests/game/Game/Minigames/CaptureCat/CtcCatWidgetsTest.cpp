/*
 * Plays whole levels frame by frame and checks how cat, box and block widgets act out captures. A
 * capture first changes the models, then the block widget is told and moves the cat's figure into
 * its own container, where it falls; once the block is used up it waits for the falls it knows of,
 * shrinks and is destroyed. Boxes feed a block that covers their opening, through a spawner that
 * hands cats over on the same path. The tests measure in frames, so Tick counts add up along a
 * test and moving one shifts the checks after it. Widgets that may vanish on the way are held by
 * engine::Ref, which turns false when its object goes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CtcFixtureBoard.h"
#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Animation/CtcBlockDestructionAnimationController.h"
#include "Game/Minigames/CaptureCat/Animation/CtcCaptureAnimationController.h"
#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatFallSfxWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidgetExtensions.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatSkeleton.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatTemplates.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Console.h"
#include "engine/world/Renderer2D.h"

namespace parlor::capturecat {
namespace {

using test::B;
using test::Block;
using test::DrawLevel;
using test::G;
using test::R;

// Takes the level by value, so a drawn level can be passed in directly. Queue i fills box i in
// drawing order, and queues beyond the number of boxes are dropped.
CaptureCatLevelData CtcCatLevel(CaptureCatLevelData level, std::vector<CtcBlock> blocks, std::vector<std::vector<CtcColor>> queues = {}) {
    level.Blocks = std::move(blocks);
    for (size_t i = 0; i < queues.size() && i < level.CatBoxes.size(); ++i)
        for (CtcColor color : queues[i]) level.CatBoxes[i].Cats.push_back({level.CatBoxes[i].Position, color, CtcCatState::Idle});
    return level;
}

// The animation names a figure starts, in order.
struct CtcCatPlayLog {
    // The handler captures this, so the log must stay where it was built and must not be copied or
    // moved.
    explicit CtcCatPlayLog(CtcCatWidget& cat)
        : started(cat.Figure()->GetAnimationState().Start().Connect([this](engine::TrackEntry& entry) { names.push_back(entry.AnimationName()); })) {}
    // Declared before the connection, so the list exists before the handler can write to it.
    std::vector<std::string> names;
    engine::Connection started;
};

class CtcCatWidgetsTest : public test::CtcFixtureBoardTest {
protected:
    // Valid just while the cat has its own widget on the board; a captured cat's figure has moved
    // to its block, so tests take a Ref before capturing.
    CtcCatWidget& Cat(std::int32_t id) { return *_board->Cat(id); }
    // Searches the board's cats, which hold captured ones too. A cat still queued in a box isn't
    // among them and gives null.
    std::shared_ptr<CtcCatModel> CatModel(std::int32_t id) {
        for (const auto& cat : Container()->Board->Cats())
            if (cat->Id == id) return cat;
        return nullptr;
    }
    // What a drag does when its block passes cats: the capture commands, then the notices.
    std::vector<CatCaptureData> Capture(std::int32_t blockId, std::vector<std::int32_t> catIds, std::vector<std::int32_t> cells = {}) {
        std::vector<CatCaptureData> captures;
        // Holds the latest command's answer, so each capture stores its own value and the capacity
        // update gets that of the final cat.
        bool last = false;
        for (size_t i = 0; i < catIds.size(); ++i) {
            auto& command = CaptureCatCommandExtensions::GetCaptureCatCommand(Commands(), blockId, catIds[i]);
            EXPECT_TRUE(command.CanExecute()) << command.GetStatus()->ReasonMessage;
            command.Execute([&](const CaptureCatCommand::Result& result, const CommandContext&) { last = result.Status.IsLastCat; });
            // A cat without a given cell enters at the block's cell 0. The two closing flags mark
            // a balloon and a magnet capture; a drag sets neither.
            captures.push_back({CatModel(catIds[i]), i < cells.size() ? cells[i] : 0, last, false, false});
        }
        // The notice must come before the capacity update: it starts the falls, and the update on
        // a used-up block begins waiting for the falls then running. Turned round, the block
        // wouldn't wait for these cats.
        Widget(blockId).NotifyCatsCaptured(captures);
        Widget(blockId).UpdateCapacityFromModel(last);
        return captures;
    }
    // Frames until the condition holds (at most `limit`); -1 if it never does.
    int FramesUntil(const std::function<bool()>& condition, int limit = 400) {
        // The condition is tested before the first Tick, so 0 means it already held. The -1 for a
        // condition never met fails the frame comparisons made with the result.
        for (int frames = 0; frames <= limit; ++frames) {
            if (condition()) return frames;
            Tick();
        }
        return -1;
    }
    // A destroyed block's model stays on the board after its widget has gone, so this can be asked
    // at any time.
    bool Destroyed(std::int32_t blockId) { return Container()->Board->GetBlockById(blockId)->State() == CtcBlockState::Destroyed; }
    bool Captured(std::int32_t catId) { return CatModel(catId)->State() == CtcCatState::Captured; }
};

// Checks the templates registered by the running game, then the asynchronous helpers that make and
// set up each kind of widget from them.
TEST_F(CtcCatWidgetsTest, TheTemplatesOfTheBootedGameBuildCatsAndBoxes) {
    Open(CtcCatLevel(DrawLevel({"r..", "..b"}), {Block({{1, 1}}, R)}));
    for (const char* key : {CtcCatWidget::TemplateKey, CtcCatBoxWidget::TemplateKey, CtcCatTemplates::CatFallSfx, CtcCatTemplates::CatFallParticles,
                            CtcCatTemplates::CatBalloonParticles})
        EXPECT_TRUE(engine->Templates().Has(key)) << key;
    CtcCatWidget& red = Cat(0);
    EXPECT_EQ(red.GetGameObject().GetComponent<AutomatedInteractionId>()->Id().Id, CtcCatWidget::AutomationId);
    EXPECT_EQ(red.GetGameObject().GetComponent<AutomatedInteractionId>()->RuntimeSubId(), "0") << "tapped by its id";
    EXPECT_NE(red.FallSfx(), nullptr);
    EXPECT_FALSE(red.FallSfx()->catFallSfxs.empty()) << "synthesized clips";
    EXPECT_TRUE(red.IsIdleLoopRunning()) << "a board cat idles";

    // The companions make them through the object-template factory and set them up.
    IPrefabFactoryService& factory = Find<IPrefabFactoryService>();
    engine::GameObject* parent = &_board->GetGameObject();
    // Id 42 is not on the board, so the widget made below can't be confused with one the level
    // created.
    auto blue = std::make_shared<CtcCatModel>(42, CtcCatState::Idle);
    blue->Color = CtcColor::Blue;
    engine::Task<CtcCatWidget*> cat = CtcCatWidgetExtensions::InstantiateSetupAsync({CtcCatWidget::TemplateKey}, factory, {}, parent, blue, false, 3);
    engine::Task<CtcCatBoxWidget*> box =
        CtcCatBoxWidgetExtensions::InstantiateSetupAsync({CtcCatBoxWidget::TemplateKey}, factory, {}, parent, std::make_shared<CtcCatBoxModel>(), 3);
    engine::Task<CtcCatFallSfxWidget*> sfx = CtcCatFallSfxWidgetExtensions::InstantiateSetupAsync({CtcCatTemplates::CatFallSfx}, factory, {}, parent);
    engine::Task<CtcCombinedChainWidget*> link =
        CtcCombinedChainWidgetExtensions::InstantiateSetupAsync({CtcCombinedChainWidget::TemplateKey}, factory, {}, parent);
    // The four are started together and finish over later frames; Result() is read after all of
    // them report completion.
    ASSERT_TRUE(TickUntil([&] { return cat.IsCompleted() && box.IsCompleted() && sfx.IsCompleted() && link.IsCompleted(); }));
    EXPECT_EQ(cat.Result()->Model(), blue);
    EXPECT_EQ(cat.Result()->SkinName(), "blue");
    // A box model with an empty queue still shows a counter, reading 0.
    EXPECT_EQ(box.Result()->CounterText(), "0");
    EXPECT_NE(sfx.Result()->Params(), nullptr);
    EXPECT_FALSE(link.Result()->IsBroken());
}

// Sorting x + 1000 + 100 (height - y), lower rows nearer; the skin by colour, "default" without
// an entry; the highlight scale tweened in five frames.
TEST_F(CtcCatWidgetsTest, CatsSortByRowAndColumnTakeTheirColoursSkinAndGrowWhenHighlighted) {
    // The drawn rows give cat 0 at (0, 2), cat 1 at (2, 1) and cat 2 at (0, 0); the white one
    // added next becomes cat 3.
    CaptureCatLevelData level = DrawLevel({"r...", "..b.", "g..."});
    level.Cats.push_back({{3, 0}, CtcColor::White, CtcCatState::Idle});
    level.Floors.push_back({{3, 0}});
    Open(CtcCatLevel(level, {Block({{1, 0}}, R)}));
    struct Case {
        std::int32_t id;
        std::int32_t sorting;
        const char* skin;
    };
    // With height 3, cat 1 at (2, 1) sorts at 2 + 1000 + 200 = 1202, above cat 0's 1100 and below
    // cat 2's 1300. A row counts 100 and a column 1, so on a board this narrow the row decides.
    for (const Case& c : {Case{0, 0 + 1000 + 100 * (3 - 2), "red"}, Case{1, 2 + 1000 + 100 * (3 - 1), "blue"}, Case{2, 0 + 1000 + 100 * 3, "green"},
                          Case{3, 3 + 1000 + 100 * 3, CtcCatWidget::DefaultSkin}}) {
        EXPECT_EQ(Cat(c.id).SortingOrder(), c.sorting) << "cat " << c.id;
        EXPECT_EQ(Cat(c.id).SkinName(), c.skin) << "cat " << c.id;
    }
    EXPECT_LT(Cat(2).GetTransform().Position().z, Cat(0).GetTransform().Position().z) << "the lower row nearer the viewer";

    CtcCatWidget& red = Cat(0);
    EXPECT_FLOAT_EQ(red.Scale(), 0.78f);
    red.Enlarge(true);
    // Three frames into a five-frame tween the scale must lie strictly between rest and highlight,
    // which a jump to the end value would fail.
    Tick(3);
    EXPECT_GT(red.Scale(), 0.78f);
    EXPECT_LT(red.Scale(), 0.85f);
    Tick(3);
    EXPECT_FLOAT_EQ(red.Scale(), 0.85f);
    red.Enlarge(false);
    Tick(6);
    EXPECT_FLOAT_EQ(red.Scale(), 0.78f);
}

// With one idle the loop repeats it, with two it never plays the same one twice running, and with
// none it stops and logs. The random source is replaced to make the repeat likely.
TEST_F(CtcCatWidgetsTest, TheIdleLoopRepeatsOneIdleAlternatesTwoAndSaysWhenItHasNone) {
    Open(CtcCatLevel(DrawLevel({"rbg"}), {Block({{1, 0}}, B)}));
    // A generator that keeps drawing the idle just played: the loop must still alternate.
    int draws = 0;
    // For ranges wider than one value it yields 0, 0, 0, 1, 1, 1 and so on, so a loop that trusted
    // each draw would repeat an idle.
    const auto sticky = [&draws](int min, int max) { return max - min <= 1 ? min : (draws++ / 3) % 2; };
    struct Case {
        std::int32_t cat;
        std::vector<std::string> idles;
    };
    for (const Case& c : {Case{0, {CtcCatSkeleton::IdleLook}}, Case{1, {CtcCatSkeleton::IdleLook, CtcCatSkeleton::IdleTail}}}) {
        CtcCatWidget& cat = Cat(c.cat);
        cat._idleAnimations = c.idles;
        // No delay at the start and two frames between idles, so that 480 frames hold at least the
        // four idles needed below.
        cat._initialDelayFramesMax = 0;
        cat._betweenIdlesDurationFramesMin = cat._betweenIdlesDurationFramesMax = 2;
        cat.SetRandomSource(sticky);
        CtcCatPlayLog log(cat);
        cat.StartIdleAnimation();
        Tick(60 * 8);
        std::vector<std::string> idles;
        // The filler animation played between idles is left out, so neighbours in the list are
        // consecutive idles.
        for (const std::string& name : log.names)
            if (name != CtcCatSkeleton::BetweenIdles) idles.push_back(name);
        ASSERT_GE(idles.size(), 4u) << "cat " << c.cat;
        for (size_t i = 1; i < idles.size(); ++i) {
            if (c.idles.size() == 1)
                EXPECT_EQ(idles[i], c.idles[0]);
            else
                EXPECT_NE(idles[i], idles[i - 1]) << "strictly alternating, at " << i;
        }
    }

    engine::ConsoleCapture console;
    CtcCatWidget& green = Cat(2);
    // Emptying the list and starting again is enough to reach the disabled case; the message names
    // the cat by its colour.
    green._idleAnimations.clear();
    green.StartIdleAnimation();
    Tick();
    EXPECT_TRUE(console.Contains("Cat Green has no idle animations configured. Idle loop disabled."));
}

// Three cats taken at once fall together; the block shrinks only after the last has landed,
// in 18 frames, and the destroy command runs then.
TEST_F(CtcCatWidgetsTest, ThreeCatsTakenInOneDragFallTogetherAndOnlyThenTheBlockShrinks) {
    Open(CtcCatLevel(DrawLevel({"rrr.", "...."}), {Block({{0, 1}, {1, 1}, {2, 1}}, R, 3), Block({{3, 0}}, B)}));
    // Kept as a Ref because the block's object is destroyed during the test, and the closing check
    // reads exactly that.
    engine::Ref<CtcBlockWidget> block = &Widget(0);
    const float cellScale = block->GetTransform().LocalScale().x;
    std::vector<bool> depleted;
    engine::Connection c = block->OnCapacityDepleted().Connect([&](std::shared_ptr<CtcBlockModel>, bool isLast) { depleted.push_back(isLast); });
    const std::vector<engine::Ref<CtcCatWidget>> cats{&Cat(0), &Cat(1), &Cat(2)};
    Capture(0, {0, 1, 2}, {0, 1, 2});
    // Depletion is announced as soon as capacity reaches zero, long before the cats land, and once
    // for all three cats.
    EXPECT_EQ(depleted, std::vector<bool>{false}) << "the blue block remains";
    ASSERT_EQ(block->CaptureAnimationController()->ActiveAnimationCount(), 3u);
    for (const auto& cat : cats) EXPECT_EQ(cat->GetGameObject().Parent(), block->CapturedCatsContainer()) << "into the block's container";
    // These 25 frames and the 3 below are counted into the landing time: 28 + landed should come
    // to 20 + 30 = 50. Falls played one after another would take far longer.
    Tick(25);
    for (std::int32_t id : {0, 1, 2}) EXPECT_EQ(CatModel(id)->State(), CtcCatState::BeingCaptured) << "all three still falling";
    Tick(3);
    SaveShot("ctc_three_cats_fall");
    const int landed = FramesUntil([&] { return Captured(0) && Captured(1) && Captured(2); });
    ASSERT_GE(landed, 0);
    EXPECT_NEAR(28 + landed, 50, 3) << "20 frames' wait and a 30-frame fall, side by side";
    EXPECT_EQ(_board->DestroyedCats, 3);
    // Read in the frame the last cat lands, so any earlier start of the shrink would show as a
    // smaller scale.
    EXPECT_FLOAT_EQ(block->GetTransform().LocalScale().x, cellScale) << "no shrink before the last cat";
    const int gone = FramesUntil([&] { return Destroyed(0); });
    EXPECT_NEAR(gone, 18, 2);
    Tick();
    EXPECT_FALSE(block) << "the block left the board";
}

// A cat in the upper cell of a two-cell column falls to the lower cell's centre (-0.5) and on.
TEST_F(CtcCatWidgetsTest, TheLevelsLastCatWaitsLongerIsMaskedLowerAndItsBlockShrinksFaster) {
    struct Case {
        bool last;
        float maskedBelow;  // the lowest cell's centre plus 0.5, or less 0.3 for the last cat
        int landFrames;
        int shrinkFrames;
    };
    for (const Case& c : {Case{false, 0.0f, 50, 18}, Case{true, -0.8f, 70, 14}}) {
        std::vector<CtcBlock> blocks{Block({{0, 0}, {0, 1}}, R)};
        // Both levels hold a single cat; the spare blue block is what keeps it from being reported
        // as the last.
        if (!c.last) blocks.push_back(Block({{2, 0}}, B));
        Open(CtcCatLevel(DrawLevel({"r..", "..."}), blocks));
        engine::Ref<CtcCatWidget> alive = &Cat(0);
        CtcCatPlayLog log(*alive);
        // A value outside the fall's range, marking that the mask hasn't come on yet.
        float maskedAt = 99;
        const auto captures = Capture(0, {0}, {1});
        ASSERT_EQ(captures[0].IsLastCat, c.last);
        EXPECT_NEAR(alive->GetTransform().LocalPosition().y, 0.5f, 1e-3f);
        const int landed = FramesUntil([&] {
            // Runs once a frame and keeps the first masked height. The widget can vanish in the
            // landing frame, hence the null check before it is read.
            if (CtcCatWidget* falling = alive.Get(); falling && falling->IsVisibleOnlyInsideMask() && maskedAt == 99)
                maskedAt = falling->GetTransform().LocalPosition().y;
            return Captured(0);
        });
        EXPECT_NEAR(landed, c.landFrames, 3) << (c.last ? "last" : "other");
        EXPECT_LT(maskedAt, c.maskedBelow);
        // The mask comes on in the first frame past the threshold, so the recorded height may lie
        // lower by up to one frame's fall.
        EXPECT_GT(maskedAt, c.maskedBelow - 0.26f) << "masked in the frame it passes the threshold";
        ASSERT_FALSE(log.names.empty());
        if (c.last)
            EXPECT_EQ(log.names.back(), CtcCatSkeleton::FallLast);
        else
            EXPECT_TRUE(log.names.back() == CtcCatSkeleton::Fall || log.names.back() == CtcCatSkeleton::FallTumble);
        // Counted from the landing, as the helper starts again at zero on each call.
        EXPECT_NEAR(FramesUntil([&] { return Destroyed(0); }), c.shrinkFrames, 2);
    }
}

// Positions in the block's container: one unit a cell about the centre of its bounds.
TEST_F(CtcCatWidgetsTest, ACatBesideAWiderBlockSlidesOverFirstAndOneBelowRisesThenSinks) {
    // Block (1..2, 1): centre x 2; cat 0 at (0, 1) beside it, cat 1 at (1, 0) below it.
    Open(CtcCatLevel(DrawLevel({"....", "r...", ".r.."}), {Block({{1, 1}, {2, 1}}, R, 2), Block({{3, 0}}, B)}));
    engine::Ref<CtcCatWidget> beside = &Cat(0), below = &Cat(1);
    ASSERT_EQ(beside->Model()->Position, (Vector2Int{0, 1}));
    // Both cats enter at cell 0, the block's left cell, whose centre is at x -0.5 in the
    // container.
    Capture(0, {0, 1}, {0, 0});
    // Cat 0's centre is at x 0.5 and the block's at 2, which gives -1.5; cat 1's row centre is 0.5
    // against 1.5, which gives -1. Moving into the container must not make them jump.
    EXPECT_NEAR(beside->GetTransform().LocalPosition().x, -1.5f, 1e-3f);
    EXPECT_NEAR(below->GetTransform().LocalPosition().y, -1.0f, 1e-3f);
    Tick(21);
    EXPECT_NEAR(beside->GetTransform().LocalPosition().x, -0.5f, 1e-3f) << "over the outer column in 20 frames";
    EXPECT_NEAR(beside->GetTransform().LocalPosition().y, 0.0f, 0.01f) << "before it falls";
    EXPECT_FALSE(below->IsVisibleOnlyInsideMask()) << "still waiting for the opening";
    const int masked = FramesUntil([&] { return below->IsVisibleOnlyInsideMask(); });
    // 20 frames of waiting and half of the 30-frame fall make about 35, of which 21 have passed.
    EXPECT_NEAR(masked, 15, 3) << "up into the lowest cell in half the fall";
    EXPECT_NEAR(below->GetTransform().LocalPosition().y, 0.0f, 0.05f);
    EXPECT_NEAR(below->GetTransform().LocalPosition().x, -0.5f, 0.05f);
    // About 49 frames in all, just short of the landing at 50, so the figure should still exist
    // and be close to its lowest point.
    Tick(13);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->GetTransform().LocalPosition().y, -1.5f, 0.1f) << "then sinks a cell and a half";
}

TEST_F(CtcCatWidgetsTest, BalloonAndMagnetCapturesFlyToTheColumnFirst) {
    Open(CtcCatLevel(DrawLevel({".....", "r...r", "....."}), {Block({{2, 0}, {2, 1}, {2, 2}}, R, 2), Block({{0, 2}}, B)}));
    engine::Ref<CtcBlockWidget> block = &Widget(0);
    // Balloon: lift-off, 0.5 s, a 28-frame flight to the top cell, particles 26 frames in, a
    // 20-frame fall.
    engine::Ref<CtcCatWidget> balloon = &Cat(0);
    CtcCatPlayLog log(*balloon);
    // The model steps are made by hand here because the notice below only plays the animation.
    // Capacity goes from 2 to 1, so the block stays and both flights can be watched.
    CatModel(0)->BeginCapture();
    ASSERT_FALSE(Container()->Board->GetBlockById(0)->DecrementCapacity(1));
    block->NotifyCatFormBoxCaptured(balloon.Get(), {CatModel(0), 0, false, true, false});
    EXPECT_EQ(balloon->SortingOrder(), 1000 + 100 * (3 - 1) + 100 * 4) << "raised above every row";
    ASSERT_FALSE(log.names.empty());
    EXPECT_EQ(log.names.back(), CtcCatSkeleton::BalloonLift);
    engine::GameObject* container = block->CapturedCatsContainer();
    // Taken after the cat itself joined the container, so the one extra child later is the
    // particle object.
    const size_t before = container->ChildCount();
    // The wait of 0.5 s is 30 frames and the particles come 26 into the flight, so they exist at
    // frame 57.
    Tick(30 + 27);
    EXPECT_EQ(container->ChildCount(), before + 1) << "the balloon's particles";
    // Frame 59 is just after the flight ends at 58; the three-cell column's top cell is one unit
    // above its centre.
    Tick(2);
    EXPECT_NEAR(balloon->GetTransform().LocalPosition().y, 1.0f, 0.02f) << "at the top cell's centre";
    EXPECT_NEAR(FramesUntil([&] { return Captured(0); }), 20, 3);

    // Magnet: a 30-frame flight to the bottom cell, raised sorting 10 frames in, then the fall.
    engine::Ref<CtcCatWidget> magnet = &Cat(1);
    // Read before the capture so that the raise of 400, four rows' worth, is measured against the
    // cat's own resting order.
    const std::int32_t resting = magnet->SortingOrder();
    CatModel(1)->BeginCapture();
    block->NotifyCatFormBoxCaptured(magnet.Get(), {CatModel(1), 0, false, false, true});
    // Frame 9 is just before the raise at 10 and frame 12 just after; the 19 further frames reach
    // 31, one past the end of the flight.
    Tick(9);
    EXPECT_EQ(magnet->SortingOrder(), resting);
    Tick(3);
    EXPECT_EQ(magnet->SortingOrder(), resting + 100 * 4);
    Tick(19);
    EXPECT_NEAR(magnet->GetTransform().LocalPosition().x, 0.0f, 0.02f);
    EXPECT_NEAR(magnet->GetTransform().LocalPosition().y, -1.0f, 0.1f) << "at the bottom cell";
    EXPECT_NEAR(FramesUntil([&] { return Captured(1); }), 30, 3);
}

// The mended fault: a fall that fails no longer keeps the block on the board for ever.
TEST_F(CtcCatWidgetsTest, AFailedCaptureAnimationIsLoggedTheCatIsTakenAndTheBlockStillGoes) {
    Open(CtcCatLevel(DrawLevel({"r..", "..."}), {Block({{0, 1}}, R), Block({{2, 1}}, B)}));
    engine::ConsoleCapture console;
    // The block has a single cell, so index 7 can't be resolved and the animation fails at the
    // start.
    Capture(0, {0}, {7});  // a capture naming no cell of its block
    // No fall is left to wait for, so what remains is the ordinary 18-frame shrink.
    EXPECT_NEAR(FramesUntil([&] { return Destroyed(0); }), 18, 3);
    // The failure path still marks the cat captured and counts it, so the model and the board's
    // tally match a fall that went well.
    EXPECT_TRUE(Captured(0));
    EXPECT_EQ(_board->DestroyedCats, 1);
    EXPECT_TRUE(console.Contains("[CtcCaptureAnimationController] Capture animation failed"));
}

TEST_F(CtcCatWidgetsTest, ACaptureStartedWhileTheBlockWaitsIsNotAwaited) {
    Open(CtcCatLevel(DrawLevel({"rr.", "..."}), {Block({{0, 1}}, R, 2), Block({{2, 0}}, B)}));
    engine::Ref<CtcBlockWidget> block = &Widget(0);
    Capture(0, {0});
    Tick(5);
    // The second capture uses the block up, so its wait starts, and only then does the balloon's
    // 78-frame flight and fall begin.
    auto& command = CaptureCatCommandExtensions::GetCaptureCatCommand(Commands(), 0, 1);
    ASSERT_TRUE(command.CanExecute());
    // Executed without telling the widget, so no animation for cat 1 is known when the wait begins
    // on the next line.
    command.Execute();
    block->UpdateCapacityFromModel(false);
    // Takes the figure out of the board's keeping first, since the block is about to own it.
    engine::Ref<CtcCatWidget> late = _board->TryRemoveCatWidget(*CatModel(1));
    block->NotifyCatFormBoxCaptured(late.Get(), {CatModel(1), 0, false, true, false});
    const int gone = FramesUntil([&] { return Destroyed(0); });
    // 5 frames have passed; 50 for the first fall and 18 for the shrink give 68. Waiting for the
    // balloon as well would add most of its 78 frames.
    EXPECT_NEAR(5 + gone, 50 + 18, 3) << "the first cat's fall and the shrink only";
    EXPECT_FALSE(Captured(1)) << "the late cat was still flying";
}

// Both limits are shared by all cats' sound widgets, so two different widgets are used to show it.
TEST_F(CtcCatWidgetsTest, TheFallSoundPlaysAtMostTwoAtOnceAndNoneWithinATenthOfTheLast) {
    Open(CtcCatLevel(DrawLevel({"rb.."}), {Block({{3, 0}}, R)}));
    CtcCatFallSfxWidget& one = *Cat(0).FallSfx();
    CtcCatFallSfxWidget& other = *Cat(1).FallSfx();
    Tick(60);  // whatever played before has ended
    EXPECT_TRUE(one.PlayCatFallSfx());
    EXPECT_FALSE(other.PlayCatFallSfx()) << "within 0.1 s, from another cat";
    // Seven frames at 60 a second are about 0.117 s, just past the 0.1 s gap, while the first
    // sound is still playing.
    Tick(7);
    EXPECT_TRUE(other.PlayCatFallSfx());
    EXPECT_EQ(CtcCatFallSfxWidget::PlayingCount(), 2);
    // Enough time has passed again, so the refusal that follows comes from the limit of two and
    // not from the gap.
    Tick(7);
    EXPECT_FALSE(one.PlayCatFallSfx()) << "a third while two play";
    Tick(30);
    EXPECT_TRUE(one.PlayCatFallSfx()) << "once they have ended";
}

// Box at (0, 0) facing Right: its opening is (1, 0).
TEST_F(CtcCatWidgetsTest, ABoxShowsItsFlapsCounterAndTheNextTwoCatsInFrontOrBehind) {
    Open(CtcCatLevel(DrawLevel({"..", "U.", "R.", " ."}), {Block({{1, 3}}, B)}, {{R, B, G}, {R, B}}));
    CtcCatBoxWidget& up = *_board->Box(0);
    CtcCatBoxWidget& right = *_board->Box(1);
    ASSERT_EQ(up.Direction(), CtcDirection::Up);
    for (CtcDirection side : {CtcDirection::Up, CtcDirection::Right, CtcDirection::Down, CtcDirection::Left}) {
        // The flap on the side a box faces is hidden, as that is where its cats come out.
        EXPECT_EQ(up.IsFlapShown(side), side != CtcDirection::Up);
        EXPECT_EQ(right.IsFlapShown(side), side != CtcDirection::Right);
    }
    // The counter covers the whole queue, including the two cats shown as previews.
    EXPECT_EQ(up.CounterText(), "3");
    EXPECT_EQ(right.CounterText(), "2");
    for (CtcCatBoxWidget* box : {&up, &right}) {
        ASSERT_NE(box->FirstCatPreview(), nullptr);
        ASSERT_NE(box->SecondCatPreview(), nullptr);
        EXPECT_EQ(box->FirstCatPreview()->Model(), box->Model()->Queue()[0]);
        EXPECT_EQ(box->FirstCatPreview()->SkinName(), "red");
        EXPECT_FALSE(box->FirstCatPreview()->IsIdleLoopRunning()) << "a box cat holds its box pose";
    }
    // The order of the previews depends on the direction: a cat leaving upwards moves away from
    // the viewer, so the next one sorts behind the second.
    EXPECT_LT(up.FirstCatPreview()->SortingOrder(), up.SecondCatPreview()->SortingOrder()) << "facing Up: the next cat behind";
    EXPECT_GT(right.FirstCatPreview()->SortingOrder(), right.SecondCatPreview()->SortingOrder());
    EXPECT_GT(right.FirstCatPreview()->SortingOrder(), right.FrontSortingOrder());
}

TEST_F(CtcCatWidgetsTest, AParkedBlockTakesTheBoxsCatsOneEvery35FramesUntilItIsFull) {
    // Box at (0, 1) facing Right, opening (1, 1); the red block parked on it from the start.
    Open(CtcCatLevel(DrawLevel({" ..", "R..", " .."}), {Block({{1, 1}, {2, 1}}, R, 2), Block({{2, 0}}, B)}, {{R, R, R}}));
    CtcCatBoxWidget& box = *_board->Box(0);
    CtcCatBoxSpawnController& spawner = *_board->Spawner(0);
    // The first cat left in the frame the block was found.
    EXPECT_TRUE(spawner.IsSpawning());
    EXPECT_EQ(box.Model()->State(), CtcCatBoxState::SpawningCat);
    // One cat has left, so the queue went from 3 to 2 and the block's badge from 2 to 1, before
    // the test runs a frame of its own.
    EXPECT_EQ(box.Model()->RemainingCount(), 2);
    EXPECT_EQ(box.CounterText(), "2");
    EXPECT_EQ(Widget(0).BadgeText(), "1");
    EXPECT_NEAR(FramesUntil([&] { return box.Model()->RemainingCount() == 1; }), 35, 2);
    Tick();
    // The sequence ends with the block's last place, without waiting out another 35 frames.
    EXPECT_FALSE(spawner.IsSpawning()) << "full";
    EXPECT_EQ(box.Model()->State(), CtcCatBoxState::Idle);
    SaveShot("ctc_box_feeds_block");
    EXPECT_GT(FramesUntil([&] { return Destroyed(0); }, 200), 0);
    // Time enough for another cat to leave if the spawner went on after its block had gone.
    Tick(60);
    EXPECT_EQ(box.Model()->RemainingCount(), 1);
}

TEST_F(CtcCatWidgetsTest, TheLeavingCatEntersAtTheBlockCellNearestTheOpeningTheLowerIndexOnATie) {
    // The block touches the opening's neighbours but doesn't cover (1, 1), and the queue holds no
    // red, so the spawner stays out and the jumps below are started by hand.
    Open(CtcCatLevel(DrawLevel({" ..", "R..", " .."}), {Block({{2, 2}, {2, 1}, {1, 2}}, R, 2), Block({{2, 0}}, B)}, {{B, G}}));
    CtcCatBoxWidget& box = *_board->Box(0);
    std::vector<CatCaptureData> handed;
    engine::Connection c = Widget(0).OnCatCapturedFromBox().Connect([&](CtcCatWidget*, const CatCaptureData& capture) { handed.push_back(capture); });
    std::shared_ptr<CtcCatModel> cat;
    // The model's queue must lose the cat first, because the jump call refreshes the counter and
    // the previews from what is left in it.
    ASSERT_TRUE(box.Model()->TryDequeue(cat));
    box.PlayJumpAnimationAsync(Widget(0), {1, 1}, cat, 35, false);
    // The cat is handed over within the call itself, with no frame run in between.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].CapturingBlockCell, 1) << "(2, 1) and (1, 2) both one away: the lower index";
    EXPECT_EQ(handed[0].Cat, cat);
    EXPECT_EQ(box.FirstCatPreview()->Model(), box.Model()->Queue()[0]) << "the one after it moved up";
    EXPECT_EQ(box.SecondCatPreview(), nullptr);
    // Taking the last cat empties both slots and leaves the counter at 0.
    ASSERT_TRUE(box.Model()->TryDequeue(cat));
    box.PlayJumpAnimationAsync(Widget(0), {1, 1}, cat, 35, false);
    EXPECT_EQ(box.FirstCatPreview(), nullptr);
    EXPECT_EQ(box.SecondCatPreview(), nullptr);
    EXPECT_EQ(box.CounterText(), "0");
}

// Box at (0, 1) facing Right, opening (1, 1); the red block drawn at offsets from there.
TEST_F(CtcCatWidgetsTest, ABlockCountsAsOnTheOpeningOnlyWhenItCoversItByMoreThanNineTenthsBothWays) {
    Open(CtcCatLevel(DrawLevel({" ...", "R...", " ..."}), {Block({{3, 2}}, R, 3), Block({{3, 0}}, B)}, {{R, R, R}}));
    CtcCatBoxSpawnController& spawner = *_board->Spawner(0);
    CtcBlockWidget& red = Widget(0);
    const float size = _board->CellSize();
    const engine::Vector3 opening = _board->CellToWorld3({1, 1});
    // The model stays at (3, 2): only the drawn position is measured.
    const engine::Vector3 rest = red.GetTransform().Position();
    const auto drawnAt = [&](float dx, float dy) {
        // Moves the drawing alone. No frame runs during these measurements, so the spawner can't
        // feed the block between cases.
        red.SetDragPosition({opening.x + dx * size, opening.y + dy * size});
        return spawner.FindOverlappingBlock() == &red;
    };
    struct Case {
        float dx, dy;
        bool found;
    };
    // An offset of 0.09 leaves 0.91 of the opening covered and passes, 0.11 leaves 0.89 and fails.
    // The box lies to the left, and towards it even half a cell off still counts.
    for (const Case& c : {Case{0, 0, true}, Case{0.09f, 0, true}, Case{0.11f, 0, false}, Case{-0.5f, 0, true}, Case{0, 0.09f, true},
                          Case{0, -0.11f, false}, Case{0.05f, 0.05f, true}, Case{1, 0, false}})
        EXPECT_EQ(drawnAt(c.dx, c.dy), c.found) << c.dx << ", " << c.dy;
    red.SetDragPosition({rest.x, rest.y});

    // Dragged across the opening 0.08 of a cell a frame: one cat as it passes, no more.
    std::vector<CatCaptureData> handed;
    engine::Connection cn = red.OnCatCapturedFromBox().Connect([&](CtcCatWidget*, const CatCaptureData& capture) { handed.push_back(capture); });
    int firstAt = -1;
    for (int frame = 0; frame <= 25; ++frame) {
        // Starts one cell above the opening and ends one cell below it. At frame 11 the offset is
        // 0.12, at 12 it is 0.04, at 13 it is -0.04 and at 14 it is -0.12.
        red.SetDragPosition({opening.x, opening.y + (1.0f - 0.08f * static_cast<float>(frame)) * size});
        Tick();
        if (firstAt < 0 && !handed.empty()) firstAt = frame;
    }
    EXPECT_EQ(firstAt, 12) << "the first frame within a tenth of a cell";
    // The block is over the opening for two frames, far less than the 35 between cats, so the
    // sequence ends after its first.
    EXPECT_EQ(handed.size(), 1u) << "gone before the delay ran out";
    red.SetDragPosition({opening.x, opening.y});
    Tick(1);
    const int second = FramesUntil([&] { return handed.size() == 2; });
    EXPECT_GE(second, 0);
    EXPECT_EQ(handed.size(), 2u) << "a new sequence spawns at once, then waits";
    // Within one sequence the usual 35 frames lie between cats again; the last capacity goes with
    // this one.
    EXPECT_NEAR(FramesUntil([&] { return handed.size() == 3; }), 35, 2);
}

TEST_F(CtcCatWidgetsTest, WhatTheBoxFeedsAndWhatItDoesNot) {
    CtcBlock going = Block({{1, 1}}, R, 1);
    // Set in the level data, so the block is already on its way out when the spawner first looks.
    going.State = CtcBlockState::BeingDestroyed;
    struct Case {
        const char* name;
        CtcBlock parked;  // on the opening (1, 1)
        std::vector<CtcColor> queue;
        std::int32_t spawned;
    };
    // The second case has a red cat waiting behind the blue front: the front alone is compared
    // with the block, and nothing is skipped to find a match.
    for (const Case& c : {Case{"a capacity-1 block takes exactly one", Block({{1, 1}}, R, 1), {R, R}, 1},
                          Case{"a front of another colour spawns nothing", Block({{1, 1}}, R, 2), {B, R}, 0},
                          Case{"a block being destroyed gets none", going, {R}, 0}}) {
        Open(CtcCatLevel(DrawLevel({" ..", "R..", " .."}), {c.parked, Block({{2, 0}}, B)}, {c.queue}));
        // Longer than two intervals of 35 frames, so a spawn too many would have happened by now.
        Tick(100);
        const std::shared_ptr<CtcCatBoxModel> box = _board->Box(0)->Model();
        // Cats that left are the queue's original length less what remains.
        EXPECT_EQ(static_cast<std::int32_t>(c.queue.size()) - box->RemainingCount(), c.spawned) << c.name;
        EXPECT_EQ(box->State(), CtcCatBoxState::Idle) << c.name;
        EXPECT_FALSE(_board->Spawner(0)->IsSpawning()) << c.name;
    }
}

TEST_F(CtcCatWidgetsTest, OfSeveralMatchingBlocksTheFirstInTheBoardsListTakesTheCat) {
    Open(CtcCatLevel(DrawLevel({" ...", "R...", " ..."}), {Block({{3, 2}}, R, 1), Block({{3, 0}}, R, 1), Block({{3, 1}}, B)}, {{R, R}}));
    const engine::Vector3 opening = _board->CellToWorld3({1, 1});
    // Both are drawn exactly on the opening, so coverage can't decide between them.
    for (std::int32_t id : {0, 1}) Widget(id).SetDragPosition({opening.x, opening.y});
    // Swapping puts block 1 first, which tells list order apart from id order.
    std::swap(_board->BlockList()[0], _board->BlockList()[1]);
    EXPECT_EQ(_board->Spawner(0)->FindOverlappingBlock(), &Widget(1));
    Tick();
    EXPECT_EQ(Container()->Board->GetBlockById(1)->Capacity(), 0);
    EXPECT_EQ(Container()->Board->GetBlockById(0)->Capacity(), 1);
}

// Being the level's last matters in two separate places: the cat's longer fall follows it, while
// the block's faster shrink does not when a box fed it.
TEST_F(CtcCatWidgetsTest, TheBoxsLastCatFallsAsTheLevelsLastWhileTheBlockIsNotReportedAsTheLast) {
    Open(CtcCatLevel(DrawLevel({" ..", "R..", " .."}), {Block({{1, 1}}, R, 1)}, {{R}}));
    ASSERT_EQ(_board->Box(0)->Model()->RemainingCount(), 0) << "the only cat left in the first frame";
    CtcCatWidget* figure = nullptr;
    // The figure isn't among the board's own cat widgets any more, so it is looked up among the
    // children of the block's container.
    for (engine::GameObject* child : Widget(0).CapturedCatsContainer()->Children())
        if (auto* cat = child->GetComponent<CtcCatWidget>()) figure = cat;
    ASSERT_NE(figure, nullptr) << "handed to the block";
    EXPECT_EQ(figure->Figure()->GetAnimationState().GetCurrent(0)->AnimationName(), CtcCatSkeleton::FallLast);
    // A cat leaving its box is added to the end of the board's cats, which is where its model is
    // found.
    const std::shared_ptr<CtcCatModel> cat = Container()->Board->Cats().back();
    EXPECT_NEAR(FramesUntil([&] { return cat->State() == CtcCatState::Captured; }), 70, 4) << "the last cat's extra 20 frames";
    EXPECT_NEAR(FramesUntil([&] { return Destroyed(0); }), 18, 2) << "a spawn never reports the last block: 18 frames, not 14";
}

TEST_F(CtcCatWidgetsTest, DestroyingTheBoxStopsItsSequenceAndLeavesItIdle) {
    Open(CtcCatLevel(DrawLevel({" ..", "R..", " .."}), {Block({{1, 1}}, R, 3), Block({{2, 0}}, B)}, {{R, R, R}}));
    CtcCatBoxSpawnController* spawner = _board->Spawner(0);
    ASSERT_TRUE(spawner->IsSpawning());
    // The shared pointer keeps the model alive after the widget has gone, so its state can still
    // be read.
    std::shared_ptr<CtcCatBoxModel> box = _board->Box(0)->Model();
    EXPECT_EQ(box->State(), CtcCatBoxState::SpawningCat);
    int ended = 0;
    // Connected before the box is destroyed, because the end is announced as it goes.
    engine::Connection c = spawner->OnSpawnSequenceEnded().Connect([&](std::shared_ptr<CtcCatBoxModel>) { ++ended; });
    engine->Destroy(&_board->Box(0)->GetGameObject());
    // More than two intervals; a sequence still running would have let both remaining cats out.
    Tick(80);
    EXPECT_EQ(ended, 1) << "stopped as the box went";
    EXPECT_EQ(box->State(), CtcCatBoxState::Idle);
    EXPECT_EQ(box->RemainingCount(), 2) << "no cat left after it went";
}

// The balloon's pick: a board cat offered and withdrawn, a box's next cat offered, and a box's
// cat taken out by a booster with the one after it moving up.
TEST_F(CtcCatWidgetsTest, ABalloonTargetIsSelectableAndABoxGivesItsShownCatsOut) {
    Open(CtcCatLevel(DrawLevel({" ..", "R..", " .r"}), {Block({{2, 2}}, B)}, {{R, B, G}}));
    CtcCatWidget& cat = Cat(0);
    CtcCatPlayLog log(cat);
    int taps = 0;
    engine::Connection tapped = cat.OnCatPointerDown().Connect([&](CtcCatWidget*) { ++taps; });
    engine::PointerEventData press;
    EXPECT_FALSE(cat.IsSelectable());
    // Selection stops the idle loop and plays its own start animation; stopping it brings the loop
    // back.
    cat.StartSelection();
    EXPECT_TRUE(cat.IsSelectable());
    EXPECT_FALSE(cat.IsIdleLoopRunning());
    ASSERT_FALSE(log.names.empty());
    EXPECT_EQ(log.names.back(), CtcCatSkeleton::SelectionStart);
    // One frame past the longest random delay, so the check holds whichever delay was drawn.
    Tick(61);
    EXPECT_EQ(log.names.back(), CtcCatSkeleton::SelectionIdle) << "queued 30 to 60 frames on";
    cat.OnPointerDown(press);
    EXPECT_EQ(taps, 1);
    cat.StopSelection();
    EXPECT_FALSE(cat.IsSelectable());
    EXPECT_TRUE(cat.IsIdleLoopRunning());

    CtcCatBoxWidget& box = *_board->Box(0);
    CtcCatWidget* picked = nullptr;
    // Subscribing makes the front cat selectable and passes its tap on with the widget, so a
    // caller needn't know the box's slots.
    box.Subscribe([&](CtcCatWidget* next) { picked = next; });
    ASSERT_NE(box.FirstCatPreview(), nullptr);
    EXPECT_TRUE(box.FirstCatPreview()->IsSelectable());
    box.FirstCatPreview()->OnPointerDown(press);
    EXPECT_EQ(picked, box.FirstCatPreview());
    box.Unsubscribe();

    const std::shared_ptr<CtcCatModel> blue = box.Model()->Queue()[1];
    // Finds the figure by the cat's model. Blue is second in the queue and therefore shown, so its
    // preview is handed out and the slot stays empty until the display is refreshed.
    const CtcCatBoxWidget::TakenCat taken = box.GetCatOfColor(blue);
    EXPECT_TRUE(taken.FromPreview);
    ASSERT_TRUE(taken.Widget);
    EXPECT_EQ(taken.Widget->Model(), blue);
    EXPECT_EQ(box.SecondCatPreview(), nullptr);
    // Model first, display second: the refresh fills the slots from the queue, and with blue still
    // in it the second slot would show blue again.
    ASSERT_TRUE(box.Model()->RemoveCat(*blue));
    box.UpdateCatPreviewDisplayAfterCatRemoval();
    ASSERT_NE(box.SecondCatPreview(), nullptr);
    EXPECT_EQ(box.SecondCatPreview()->Model(), box.Model()->Queue()[1]) << "the green cat moves up";
    EXPECT_EQ(box.SecondCatPreview()->SkinName(), "green");

    // A queued cat no slot shows gets a figure of its own.
    const CtcCatBoxWidget::TakenCat fresh = box.GetCatOfColor(std::make_shared<CtcCatModel>(99, CtcCatState::Idle));
    EXPECT_FALSE(fresh.FromPreview);
    EXPECT_TRUE(fresh.Widget);
}

}  // namespace
}  // namespace parlor::capturecat
