/*
 * Runs the play button, the unlock decision and the level-win order overlay inside the booted
 * game, with its real commands and prefab factory. A test calls Launch first, which brings the
 * game to the main menu and creates the canvas that new widgets are placed under. It then moves
 * the level sequence or spends lives through commands, makes a widget and lets frames pass while
 * its parts load. The checks read names, labels, alpha values and click counts from the live
 * objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Modules/LevelProgression/SetSequenceIndexCommand.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidgetExtensions.h"
#include "Ui/Components/PlayMinigame/PlayMinigameButtonVariationWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidgetExtensions.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/LevelWin/LevelWinOrderOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

using T = LevelWinTemplates;

// The play button and the unlock decision in the booted game, over the shipped column-sort
// sequence (level 10 is hard, level 20 super hard); the shipped play button has looks for normal
// and hard levels. A look's object carries its template's key as its name.
class PlayMinigameBootTest : public test::BootSceneTest {
protected:
    // Has to run before Make, which needs the canvas created here. A failed assertion leaves this
    // function only, so the test body would go on with the canvas still null.
    void Launch() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        canvas = engine->Scenes().ActiveScene().CreateObject("Canvas");
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::Canvas>();
    }

    // Creation may take several frames, so this ticks until the task ends, 60 frames at most. On
    // failure or timeout it records the error and returns null, which is why callers assert on the
    // pointer before using it.
    template <class W>
    W* Make(const char* key, IPrefabFactoryService::SetupAction<W> setup) {
        engine::Task<W*> made = Find<IPrefabFactoryService>().InstantiateSetupAsync<W>(Prefab<W>{key}, canvas->GetTransform().Position(),
                                                                                        canvas, std::move(setup));
        for (int i = 0; i < 60 && !made.IsCompleted(); ++i) Tick();
        EXPECT_TRUE(made.IsCompletedSuccessfully()) << key;
        return made.IsCompletedSuccessfully() ? made.Result() : nullptr;
    }

    // The index counts from zero while labels count from one, so index 9 shows as "Level 10".
    void JumpTo(int index) {
        SetSequenceIndexCommandExtensions::ExecuteSetSequenceIndexCommand(Find<CommandService>(), MiniGameType::ColumnSort, index);
    }

    // A button has no variation until its look has loaded, or while it is being replaced; "none"
    // stands for that state.
    static std::string LookOf(const PlayMinigameLevelButtonWidget& button) {
        PlayMinigameButtonVariationWidget* variation = button.Variation();
        return variation ? variation->GetGameObject().Name() : "none";
    }
    static std::string LabelOf(const PlayMinigameLevelButtonWidget& button) {
        PlayMinigameButtonVariationWidget* variation = button.Variation();
        return variation ? variation->LevelNumberText()->GetText() : "";
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(PlayMinigameBootTest, TheButtonTakesTheLookOfTheNextLevelsDifficultyAndReplacesTheOldOne) {
    Launch();
    auto* button = Make<PlayMinigameLevelButtonWidget>(T::PlayLevelButton, [](PlayMinigameLevelButtonWidget& b) { b.Setup(MiniGameType::ColumnSort); });
    ASSERT_NE(button, nullptr);
    struct Case {
        int index;
        std::string look, label;
    };
    // The cases share one button, so each has to replace the look left by the one before. The last
    // goes back from level 20 to level 15, which shows that the look follows the current index and
    // not the highest reached.
    for (const Case& c : {Case{0, T::PlayButtonNormal, "Level 1"}, Case{9, T::PlayButtonHard, "Level 10"}, Case{19, T::PlayButtonSuperHard, "Level 20"},
                          Case{14, T::PlayButtonHard, "Level 15"}}) {
        SCOPED_TRACE(c.index);
        JumpTo(c.index);
        // The reference tests false once its object is destroyed, which a raw pointer could not
        // show. It must be taken before Setup drops the old look.
        engine::Ref<PlayMinigameButtonVariationWidget> old(button->Variation());
        button->Setup(MiniGameType::ColumnSort);
        Tick();
        EXPECT_FALSE(old) << "the old look is gone before the new one is made";
        // The old look goes within one frame, but the new one has to load, so the name and label
        // are read after 40 more.
        Tick(40);
        EXPECT_EQ(LookOf(*button), c.look);
        EXPECT_EQ(LabelOf(*button), c.label);
        // Counting the children catches an old look left beside the new one, which reading the
        // current variation would miss.
        int looks = 0;
        for (engine::GameObject* child : button->GetGameObject().Children())
            if (child->GetComponent<PlayMinigameButtonVariationWidget>()) ++looks;
        EXPECT_EQ(looks, c.look == "none" ? 0 : 1);
    }

    int clicks = 0;
    // Adds one only when the sender is this button, so a click reported for another object would
    // leave the count at zero.
    auto clicked = button->Clicked.Connect([&clicks, button](PlayMinigameLevelButtonWidget& sender) { clicks += &sender == button; });
    ASSERT_NE(button->Variation(), nullptr);
    button->Variation()->Button()->InvokeClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PlayMinigameBootTest, WhenNoLevelCanStartTheButtonLooksNormal) {
    Launch();
    JumpTo(9);
    auto& life = ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(Find<CommandService>());
    // Spends lives until the command refuses. The limit of 20 keeps the loop finite, and the
    // assertion after it confirms that no life is left.
    for (int i = 0; i < 20 && life.CanExecute(); ++i) life.Execute();
    ASSERT_FALSE(life.CanExecute());
    engine::Task<PlayMinigameLevelButtonWidget*> made = PlayMinigameLevelButtonWidgetExtensions::InstantiateSetupAsync(
        {T::PlayLevelButton}, Find<IPrefabFactoryService>(), canvas->GetTransform().Position(), canvas, MiniGameType::ColumnSort);
    Tick(40);
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    PlayMinigameLevelButtonWidget* button = made.Result();
    ASSERT_NE(button, nullptr);
    // Level 10 is a hard level, yet with no life to start it the difficulty falls back to normal.
    // The label still names the level, so only the look changes.
    EXPECT_EQ(button->NextDifficulty(), LevelDifficulty::Normal);
    EXPECT_EQ(LookOf(*button), T::PlayButtonNormal);
    EXPECT_EQ(LabelOf(*button), "Level 10");
}

TEST_F(PlayMinigameBootTest, TheUnlockDecisionTakesTapsOnEitherPictureAndFadesInOnPlay) {
    Launch();
    int keepGoing = 0;
    // The keep-going callback is given and the one for trying the new game is left empty, so the
    // taps below cover both a set and an unset callback.
    engine::Task<MinigameUnlockDecisionWidget*> made = MinigameUnlockDecisionWidgetExtensions::InstantiateSetupAsync(
        {T::UnlockDecision}, Find<IPrefabFactoryService>(), canvas->GetTransform().Position(), canvas, MiniGameType::ColumnSort,
        [&keepGoing] { ++keepGoing; }, MiniGameType::ClosetSort, {});
    for (int i = 0; i < 120 && !made.IsCompleted(); ++i) Tick();
    ASSERT_TRUE(made.IsCompletedSuccessfully()) << "ready once the new game's state is preloaded";
    MinigameUnlockDecisionWidget* decision = made.Result();
    ASSERT_NE(decision, nullptr);
    EXPECT_EQ(decision->CanvasGroup()->Alpha(), 0.0f) << "invisible until Play";

    decision->KeepGoingGameButton()->InvokeClick();
    EXPECT_EQ(keepGoing, 1) << "the picture acts as the button";
    decision->TryNewGameButton()->InvokeClick();  // no try-new callback: nothing happens
    EXPECT_EQ(keepGoing, 1);
    EXPECT_TRUE(decision->GetGameObject().ActiveSelf()) << "the widget neither closes nor hides itself";

    decision->Play();
    // The fade is sampled twice: after 6 frames it has to be under way, and after 14 it has to
    // have reached full alpha. A change in its length can break either check.
    Tick(6);
    EXPECT_GT(decision->CanvasGroup()->Alpha(), 0.0f);
    EXPECT_LT(decision->CanvasGroup()->Alpha(), 1.0f);
    Tick(8);
    EXPECT_EQ(decision->CanvasGroup()->Alpha(), 1.0f);
}

TEST_F(PlayMinigameBootTest, TheOrderOverlaysGlowStopsWithTheOverlayAndOnlyOnce) {
    Launch();
    auto* overlay = Make<LevelWinOrderOverlay>(T::OrderOverlay, {});
    ASSERT_NE(overlay, nullptr);
    // The overlay has to cope without services. Configure comes before Show, so the glow starts on
    // an overlay that already has its game and numbers.
    overlay->SetServices(nullptr);
    overlay->Configure(MiniGameType::ColumnSort, 5, 5, 3);
    overlay->Show();
    Tick();
    ASSERT_TRUE(overlay->IsGlowPlaying());

    // Hiding the object is enough to stop the glow; no explicit stop is called before this check.
    overlay->GetGameObject().SetActive(false);
    Tick();
    EXPECT_FALSE(overlay->IsGlowPlaying());
    // The pool refuses an emitter given back twice: a second stop must not reach it.
    EXPECT_NO_THROW(overlay->StopGameEndLevelShineSfx());
    overlay->GetGameObject().SetActive(true);
    // Runs the hide path a second time after the glow was already given back, and the frames that
    // follow must not throw either.
    EXPECT_NO_THROW(overlay->GetGameObject().SetActive(false));
    EXPECT_NO_THROW(Tick(5));
}

}  // namespace
}  // namespace parlor
