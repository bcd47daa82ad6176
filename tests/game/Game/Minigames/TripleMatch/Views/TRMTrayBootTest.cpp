/*
 * Boots the whole game headless and checks that the tray, sound and touch templates it registers
 * give working widgets. Each test first runs to the main menu, so that configs and templates are
 * loaded, and then instantiates a template and sets the widget up by hand. The tray test follows
 * one item into a slot, and the sound test matches the played keys with the clip lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayItemContainerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "TRMTrayHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "support/BootSceneFixture.h"

namespace parlor::triplematch {
namespace {

// The tray as the booted game provides it: its templates from the composition root, the loaded
// triple-match config and the game's object-template factory.
class TRMTrayBootTest : public parlor::test::BootSceneTest {};

TEST_F(TRMTrayBootTest, TheBootedGameMakesATrayOfTheConfiguredSlotsThatTakesAnItem) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    // Checked first, so that a config that failed to load is reported here and not as a wrong
    // number of slots further down.
    ASSERT_NE(Find<ConfigService>().GetConfigSingleton<TRMConfig>(), nullptr);
    auto camera = std::make_shared<TRMFieldCamera>();
    camera->position = camera->Forward() * -20.0f;
    // The test supplies the field camera itself, and does so before the tray is initialised and
    // prepared.
    ServiceLocator::Global().Register<TRMFieldCamera>(camera);

    auto* tray = engine->Templates().Instantiate(TRMViewTemplates::Tray, nullptr)->GetComponent<TRMTrayWidget>();
    ASSERT_NE(tray, nullptr);
    tray->InitAbstract(Context());
    tray->Setup(nullptr);
    // Prepare returns a task. One tick has to be enough to finish it, and only then are the
    // platforms counted.
    engine::Task<void> prepared = tray->Prepare();
    Tick();
    ASSERT_TRUE(prepared.IsCompleted());
    EXPECT_EQ(tray->Platforms().size(), static_cast<size_t>(TRMConfig::RequiredTraySlotCount));
    EXPECT_TRUE(tray->HasVisualCapacity());

    auto* item = engine->Scenes().ActiveScene().CreateObject("Item")->AddComponent<test::HarnessItem>();
    item->model = std::make_shared<GameItemModel>(TRMGameItemType::Item1, engine::Vector3{});
    // The empty list means that nothing merges, so the item only flies to its slot and stays
    // there.
    engine::Task<void> collected = tray->CollectItem(*item, {});
    ASSERT_TRUE(TickUntil([&] { return collected.IsCompleted(); }, 120));
    ASSERT_EQ(tray->Containers().size(), 1u);
    EXPECT_EQ(tray->Containers()[0]->State, TRMTrayCellState::InTray);
    // Compares object addresses: the item must hang directly under the container of its cell, not
    // merely stand at the same place.
    EXPECT_EQ(&item->GetGameObject().GetTransform().Parent()->GetGameObject(), &tray->Containers()[0]->GetGameObject());
}

TEST_F(TRMTrayBootTest, TheBootedGameProvidesTheTouchAndSoundWidgets) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto* sfx = engine->Templates().Instantiate(TRMViewTemplates::Sfx, nullptr)->GetComponent<TRMSfxWidget>();
    ASSERT_NE(sfx, nullptr);
    for (const auto* clips : {&sfx->selectSfxs, &sfx->collectSfxs, &sfx->landOnTraySfxs, &sfx->mergeSfxs}) EXPECT_FALSE(clips->empty());
    // A select clip whose index lies beyond the collect list would fall back to the first collect
    // clip and lose its pair.
    EXPECT_GE(sfx->collectSfxs.size(), sfx->selectSfxs.size()) << "every select clip has its collect clip";
    sfx->InitAbstract(Context());
    sfx->Setup();
    auto* audio = engine::AudioSystem::TryCurrent();
    ASSERT_NE(audio, nullptr);
    auto* backend = dynamic_cast<engine::NullAudioBackend*>(&audio->Backend());
    ASSERT_NE(backend, nullptr) << "the headless boot plays through the recording backend";
    // Forgets whatever was played during the boot, so that the counts below start at zero.
    backend->ClearPlayed();
    // Each sound reaches the mixer once, and the collect clip is the one paired with the select.
    for (int round = 0; round < 3; ++round) {
        sfx->PlaySelectItemToTray();
        sfx->PlayCollectItemToTray();
        ASSERT_EQ(backend->Played().size(), static_cast<size_t>(2 * (round + 1))) << "round " << round;
        // Each round adds two records, so round 1 has its select at index 2 and its collect last,
        // at index 3.
        const std::string& select = backend->Played()[static_cast<size_t>(2 * round)].clipKey;
        const std::string& collect = backend->Played().back().clipKey;
        size_t index = 0;
        while (index < sfx->selectSfxs.size() && sfx->selectSfxs[index]->Key() != select) ++index;
        // The search stops at the list's size when no key matches, so this check must come before
        // the index is used.
        ASSERT_LT(index, sfx->selectSfxs.size()) << select << " is a select clip";
        EXPECT_EQ(collect, sfx->collectSfxs[index]->Key()) << "round " << round;
    }
    // Only the making of the touch widget is checked here; it is neither set up nor given input.
    EXPECT_NE(engine->Templates().Instantiate(TRMViewTemplates::Touch, nullptr)->GetComponent<TRMTouchWidget>(), nullptr);
}

}  // namespace
}  // namespace parlor::triplematch
