/*
 * Boots the triple-match scene and follows one time freeze from purchase to the end of its HUD
 * effect. The purchase goes through the booster command, and the effect is then looked up through
 * the HUD's installer and view. Two cases share one boot: in the first the clock runs until the
 * freeze is over, in the second a retry cuts it short. Both must leave no running effect, no
 * overlay object and no frozen level.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Views/TRMFreezeBoosterUiEffectWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/LevelProgression/RetryMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Scene.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"

namespace parlor::triplematch {
namespace {

using namespace std::chrono_literals;

// The time freeze bought in the real triple-match scene: the HUD shows the game's own freeze
// effect over its board, and the effect ends with the freeze, or with the level when it goes first.
class TRMFreezeBoosterUiEffectBootTest : public test::TRMFieldBootTest {
protected:
    // Searches every loaded scene for the root that carries the HUD installer and reads the
    // effects widget from its view. Null means no such root or no view yet, which the wait for the
    // end also accepts.
    BoosterUiEffectsWidget* Effects() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* hud = root->GetComponent<GameMenuScreenInstaller>())
                    return hud->_view.Get() ? hud->_view->BoosterEffects() : nullptr;
        return nullptr;
    }
    const BoosterConfig& Freeze() {
        BoosterConfig* freeze = nullptr;
        EXPECT_TRUE(Find<ConfigService>().TryGetConfig(BoosterConfigConstants::Booster_TimeFreeze.Value(), freeze));
        return *freeze;
    }
    // Returns null when the command never becomes executable, or when the running effect is of
    // another type. A fatal gtest assertion needs a void function, so the failure is recorded here
    // and the caller asserts on the result.
    TRMFreezeBoosterUiEffectWidget* BuyFreeze() {
        auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(Find<CommandService>(), BoosterConfigConstants::Booster_TimeFreeze,
                                                                            std::shared_ptr<BoosterAdditionalDataBase>());
        // The clock starts once the board has come on screen.
        const bool ready = TickUntil([&] {
            clock->Advance(16ms);
            return apply.CanExecute();
        });
        EXPECT_TRUE(ready) << apply.GetStatus()->ReasonMessage;
        if (!ready) return nullptr;
        apply.Execute();
        Tick();
        return dynamic_cast<TRMFreezeBoosterUiEffectWidget*>(Effects()->RunningEffect(Freeze()));
    }
};

TEST_F(TRMFreezeBoosterUiEffectBootTest, TheFreezeEffectShowsOverTheBoardAndAlwaysEndsWithTheFreezeOrTheLevel) {
    struct Case {
        const char* name;
        bool retry;  // the level goes before the freeze's seconds have run
    };
    // The second purchase runs in the level the first freeze has already ended in, so the first
    // case must clean up for it to succeed.
    const Case cases[] = {{"the freeze runs out", false}, {"the level is retried first", true}};
    Boot("");
    StartLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Effects(), nullptr);
        TRMFreezeBoosterUiEffectWidget* effect = BuyFreeze();
        ASSERT_NE(effect, nullptr) << "the HUD shows triple match's freeze effect";
        TRMGameWidget* board = nullptr;
        EXPECT_TRUE(effect->TryGetGameWidget(board)) << "bound to the running board";
        // Reads null once the effect is destroyed, where the raw pointer would dangle.
        engine::Ref<TRMFreezeBoosterUiEffectWidget> alive(effect);
        if (c.retry) RetryMinigameCommandExtensions::ExecuteRetryMinigameCommand(Find<CommandService>());
        // 60 * 4 * 5 is 1200 rounds, and at 250 ms each they give the freeze up to 300 seconds of
        // clock.
        const bool ended = TickUntil([&] {
            clock->Advance(250ms);
            return Effects() == nullptr || Effects()->RunningEffect(Freeze()) == nullptr;
        }, 60 * 4 * 5);
        EXPECT_TRUE(ended) << "the HUD effect never stays up";
        EXPECT_TRUE(TickUntil([&] { return alive.Get() == nullptr; }, 120)) << "and the overlay is destroyed";
        // After a retry there may be no container at that moment, and then there is nothing to
        // check.
        if (auto level = Find<IModelContainerService>().GetContainer<TRMModelContainer>()) {
            EXPECT_FALSE(level->IsFrozen());
        }
    }
}

}  // namespace
}  // namespace parlor::triplematch
