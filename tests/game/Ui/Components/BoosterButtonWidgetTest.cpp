/*
 * Drives a HUD booster button inside a booted game and checks which panel it shows, when a tap
 * runs the booster's command and when it opens the buy pop-up. The fixture boots to the main menu,
 * fakes a level in play and swaps the extra-space command for a recording one, so that a use shows
 * up as a log entry. Tests change the model directly or grant resources through a command, call
 * Setup on the button, then tap and read back panel, log and inventory. The recording command
 * keeps its state in static members, so SetUp clears them before a test begins.
 */
#include "Ui/Components/BoosterButtonWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/BoosterConfirmationService/BoosterConfirmationService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/BuyBoosterPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/BootSceneFixture.h"
#include "support/BoosterGameFixture.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;
using test::RecordingGameCommand;
using Panel = BoosterButtonWidget::Panel;

// Carries nothing but a new random id and the liquid-sort type; the tests need a level to be
// present, not one that can be played.
class PlayedLevel final : public AbstractMiniGameLevelData {
public:
    PlayedLevel() : AbstractMiniGameLevelData(Guid::NewGuid(), MiniGameType::LiquidSort) {}
};

// The booted game with a liquid-sort level playing, whose extra-space booster runs a recording
// command; a HUD booster button from its template shows it.
class BoosterButtonWidgetTest : public test::BootSceneTest {
protected:
    void SetUp() override {
        Build();
        // The comparison also does the boot: RunToMainMenu runs the game forward, and the model
        // containers are looked up after it has finished.
        ASSERT_LT(RunToMainMenu(), 5.0);
        meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        auto& progression = meta->LevelProgressionModel;
        // These fields are filled by hand instead of starting a level. The sequence entry is
        // assigned before its LevelData is written, because the arrow would otherwise reach into
        // an empty optional.
        progression.CurrentlyPlayingMiniGameType = MiniGameType::LiquidSort;
        progression.CurrentlyPlayingSequenceEntry = MinigameLevelEntryData{};
        progression.CurrentlyPlayingSequenceEntry->LevelData = std::make_shared<PlayedLevel>();
        // Index 8 is high enough for the extra-space booster to be unlocked; the panel table uses
        // index 2 for the locked case.
        SetLevel(8);
        RecordingGameCommand::Log.clear();
        RecordingGameCommand::Refusal.clear();
        RecordingGameCommand::Targeted.clear();
        RecordingGameCommand::Items.clear();
        // From here a use of the booster ends in the recording command's log. The additional data
        // is passed on, so a target picked in a confirmation would reach the recording command
        // too.
        Find<BoosterDispatchService>().RegisterGameCommand(
            "AddExtraBottleCommand", [](CommandService& service, const BoosterGameCommandArgs& args) -> VTCommand<>& {
                return test::RecordingGameCommandExtensions::GetRecordingGameCommand(service, "AddExtraBottleCommand", 0,
                                                                                     args.AdditionalData);
            });
        ASSERT_TRUE(Find<ConfigService>().TryGetConfig(B::Booster_ExtraSpace.Value(), extraSpace));
        engine::GameObject* canvas = engine->Scenes().ActiveScene().CreateObject("HudCanvas");
        canvas->EnsureRectTransform();
        canvas->AddComponent<engine::Canvas>();
        // The widget gets its context here but no Setup, because the first test also checks what
        // the button shows before Setup. The other tests call SetupButton once their model state
        // is ready.
        engine::GameObject* object = engine->Templates().Instantiate(BoosterButtonWidget::TemplateKey, canvas);
        button = object->GetComponent<BoosterButtonWidget>();
        button->InitAbstract(Context());
    }
    void TearDown() override {
        // One test puts a skeleton on this config object, which does not belong to the fixture. It
        // is taken off before the base class tears the game down.
        extraSpace->ResourceConfig.Get()->SkeletonData = nullptr;
        test::BootSceneTest::TearDown();
    }
    // Writes the index straight into the progression model. No command runs, so a status that was
    // cached earlier stays as it was until a Grant follows.
    void SetLevel(int index) {
        meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort)->CurrentLevelIndex = index;
    }
    // A command run, so that cached statuses are checked again.
    void Grant(const SerializableGuid& resource, int amount) {
        // The amount is added to what is owned, not set: granting 2 on a stock of 3 gives 5.
        AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Find<CommandService>(), ResourceCollection({ResourceData(resource, amount)}),
                                                                  ResourceChanged::Source::Cheat, std::nullopt);
    }
    // This id ties the helpers together: stock is granted and counted under it, and the free use
    // is recorded under it as well.
    const SerializableGuid& Stock() const { return extraSpace->ResourceConfig.Uuid(); }
    int Owned() { return Context().GetService<InventoryDataProvider>().GetResourceAmount(Stock()); }
    // Marks the free use as spent for liquid sort, directly in the model and without running a
    // command.
    void UseFreeOnce() { meta->BoosterModel.FreeBoosterUsageDict[MiniGameType::LiquidSort].insert(Stock().Value()); }
    void SetupButton() { button->Setup(MiniGameType::LiquidSort, extraSpace); }
    void Tap() { button->Button()->InvokeClick(); }
    bool BuyPopUpOpen() { return Find<IUiManagerService>().IsWindowOpen(ScreenIds::BuyBoosterPopUp); }
    // The cast gives null when the top window is something else, so the tests assert BuyPopUpOpen
    // before they use the result.
    BuyBoosterPopUpView* BuyPopUp() { return dynamic_cast<BuyBoosterPopUpView*>(Find<IUiManagerService>().TopWindow()); }

    std::shared_ptr<GameMetaModelContainer> meta;
    BoosterConfig* extraSpace = nullptr;
    BoosterButtonWidget* button = nullptr;
};

TEST_F(BoosterButtonWidgetTest, PanelsFollowTheUseCommandsStatus) {
    EXPECT_EQ(button->ShownPanel(), Panel::Locked) << "before Setup";
    button->Setup(MiniGameType::LiquidSort, nullptr);
    EXPECT_EQ(button->ShownPanel(), Panel::Locked) << "no config";

    // The order of the cases matters, because stock is carried from one to the next and can only
    // grow. The third case raises it to 3 and the fourth relies on finding it there.
    const struct {
        const char* name;
        int levelIndex;
        bool freeUsed;
        int stock;
        Panel panel;
    } cases[] = {
        {"free at count 0", 8, false, 0, Panel::Free},
        {"price tag once the free use is gone", 8, true, 0, Panel::PriceTag},
        {"locked by level, whatever is owned", 2, true, 3, Panel::Locked},
        {"count with its number", 8, true, 3, Panel::Count},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.levelIndex);
        // Without this the free use spent in an earlier case would still count as spent in the
        // next one.
        meta->BoosterModel.FreeBoosterUsageDict.clear();
        if (c.freeUsed) UseFreeOnce();
        // Tops up by the difference: with 0 owned and 3 wanted it grants 3, with 3 owned it grants
        // nothing. A case wanting less than is owned would fail the assert below.
        if (c.stock > Owned()) Grant(Stock(), c.stock - Owned());
        ASSERT_EQ(Owned(), c.stock);
        // Three of the four cases grant no stock, so this coin is the one command that runs in
        // them. Coins leave the booster's own count alone.
        Grant(ResourceConfigConstants::Coins, 1);  // the model was changed behind the commands' backs
        SetupButton();
        EXPECT_EQ(button->ShownPanel(), c.panel);
    }
    // The loop ends on the count case, so the label still shows that case's stock of 3.
    auto* amount = button->GetGameObject().Find("CountAndCost/Count/Label")->GetComponent<engine::Text>();
    EXPECT_EQ(amount->GetText(), "3");

    // A fresh status refreshes the button without a tap.
    Grant(Stock(), 2);
    // Setup is not called again here; the grant alone has to bring the label from 3 to 5.
    EXPECT_EQ(button->ShownPanel(), Panel::Count);
    EXPECT_EQ(amount->GetText(), "5");
}

TEST_F(BoosterButtonWidgetTest, AUsePlaysOnThenIdleAndTheHudLockKeepsUsesOut) {
    auto skeleton = std::make_shared<engine::SkeletonData>();
    // The skeleton is built in code with a single root bone and two timed animations, enough for
    // the names and the switch between them to be observed.
    skeleton->bones.emplace_back();
    skeleton->bones.back().name = "root";
    for (auto [name, duration] : {std::pair{"on", 0.5f}, std::pair{"idle", 1.0f}}) {
        skeleton->animations.emplace_back();
        skeleton->animations.back().name = name;
        skeleton->animations.back().duration = duration;
    }
    // The skeleton has to be on the config before Setup, after which the button's icon graphic is
    // expected to be active.
    extraSpace->ResourceConfig.Get()->SkeletonData = skeleton;
    SetupButton();
    auto* graphic = button->GetGameObject().Find("SkeletonIcon")->GetComponent<engine::SkeletonGraphic>();
    ASSERT_TRUE(graphic->IsActiveAndEnabled());

    // The free use is still available here, so the lock is the one thing that keeps this tap from
    // running the command.
    button->IsBlockedByGameView = true;
    Tap();
    EXPECT_TRUE(RecordingGameCommand::Log.empty()) << "blocked by the HUD lock";
    button->IsBlockedByGameView = false;
    Tap();
    ASSERT_EQ(RecordingGameCommand::Log.size(), 1u);
    auto current = graphic->GetAnimationState().GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "on");
    EXPECT_FALSE(current->loop);
    // Forty frames, about 0.67 s at 60 frames a second, outlast the 0.5 s of "on". The current
    // entry is then fetched again, since the track has moved to another animation.
    Tick(40);
    current = graphic->GetAnimationState().GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "idle");
    EXPECT_TRUE(current->loop);
    // The free use is spent and no stock is owned, which leaves the price tag.
    EXPECT_EQ(button->ShownPanel(), Panel::PriceTag) << "refreshed after the use";
}

TEST_F(BoosterButtonWidgetTest, UnderTheHudLockATargetRequestIsIgnoredAndACancelledOneChangesNothing) {
    // Makes the recording command one that wants a target, with one item to pick from, so that a
    // tap goes through the confirmation handler first.
    RecordingGameCommand::Targeted = {"AddExtraBottleCommand"};
    RecordingGameCommand::Items = {std::make_shared<const test::PickableItem>(1)};
    int asked = 0;
    // The handler returns a task that is already complete, so the count can be checked right after
    // the tap without ticking. It holds a reference to the local counter, which is why it is
    // unregistered before the test ends.
    Find<BoosterConfirmationService>().Register(*extraSpace, [&asked](std::shared_ptr<const IVTCommandStatus>) {
        ++asked;
        return engine::Task<IBoosterConfirmationService::AdditionalData>::FromResult(nullptr);  // cancelled
    });
    SetupButton();
    button->IsBlockedByGameView = true;
    Tap();
    EXPECT_EQ(asked, 0) << "blocked by the HUD lock";
    button->IsBlockedByGameView = false;
    Tap();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(RecordingGameCommand::Log.empty()) << "a cancelled request changes nothing";
    // The free use is still on offer, so cancelling did not spend it.
    EXPECT_EQ(button->ShownPanel(), Panel::Free);
    Find<BoosterConfirmationService>().Unregister(*extraSpace);
}

TEST_F(BoosterButtonWidgetTest, ABoosterToBuyOpensOneBuyFlowEvenWhileBlockedAndABuyIsUsedAtOnce) {
    UseFreeOnce();
    // Pays for the purchase further down, and as a command it also makes the spent free use count.
    Grant(ResourceConfigConstants::Coins, 1000);
    SetupButton();
    ASSERT_EQ(button->ShownPanel(), Panel::PriceTag);
    button->IsBlockedByGameView = true;
    Tap();
    ASSERT_TRUE(BuyPopUpOpen()) << "a buy opens while blocked";
    EXPECT_TRUE(button->IsBuyFlowRunning());
    Tap();  // a second tap starts no second flow
    // Gives the pop-up time to open before its close button is pressed.
    Tick(20);

    // Closed without buying: false, nothing used, and the next tap opens it again.
    BuyPopUp()->CloseButton()->InvokeClick();
    // One close has to be enough: the pop-up is gone and the flow has ended, although the button
    // was tapped twice.
    Tick(20);
    EXPECT_FALSE(BuyPopUpOpen());
    EXPECT_FALSE(button->IsBuyFlowRunning());
    EXPECT_TRUE(RecordingGameCommand::Log.empty());

    // The lock is lifted before buying, because the purchase is followed by a use, which the lock
    // would hold back.
    button->IsBlockedByGameView = false;
    Tap();
    Tick(20);
    ASSERT_TRUE(BuyPopUpOpen());
    BuyBoosterPopUpView* popUp = BuyPopUp();
    EXPECT_EQ(popUp->CountText()->GetText(), "x3");
    EXPECT_EQ(popUp->NameText()->GetText(), extraSpace->ResourceConfig.Get()->BoosterName);
    popUp->PurchaseButton()->InvokeClick();
    Tick(20);
    EXPECT_FALSE(BuyPopUpOpen());
    ASSERT_EQ(RecordingGameCommand::Log.size(), 1u) << "the bought booster is used at once";
    // The pack adds 3 to an empty stock and the immediate use takes 1, which leaves 2 and
    // therefore the count panel.
    EXPECT_EQ(Owned(), 2);
    EXPECT_EQ(button->ShownPanel(), Panel::Count);
}

}  // namespace
}  // namespace parlor
