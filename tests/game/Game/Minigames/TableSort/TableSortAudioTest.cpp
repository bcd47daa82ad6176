/*
 * Sets up the table sort sounds in a scene of their own, as the game's installers would, and
 * listens to what the audio backend is asked to play. The installer gets its view, the context
 * runs the installer, and the presenter is then fetched from the scene's locator. Played keys pile
 * up over the whole test, so later checks compare running totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/Common/IBoardItemAudio.h"
#include "Game/Minigames/Common/IMatchAudio.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioInstaller.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioPresenter.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AudioServicesFixture.h"

namespace parlor::tablesort {
namespace {

// Adds nothing to the base class; it only gives the test a context type to attach to the root
// object.
class TableSceneContext : public ContextBase {};

class TableSortAudioTest : public test::AudioServicesTest {};

TEST_F(TableSortAudioTest, ThePresenterIsRegisteredThreeTimesAndEachSoundTakesItsClipsInTurn) {
    BootServices();
    engine::Scene& scene = engine->Scenes().CreateScene("TableSort");
    scene.CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
    engine::GameObject* root = scene.CreateObject("SceneContext");
    auto* view = root->AddComponent<TableSortAudioView>();
    view->UseDefaultClips();
    auto* installer = root->AddComponent<TableSortAudioInstaller>();
    // The view has to be in place before the context is initialized, since that is when the
    // installer runs.
    installer->tableSortAudioView = view;
    auto* context = root->AddComponent<TableSceneContext>();
    context->SetServiceInstallers({installer});
    context->Initialize();

    ServiceLocator& locator = ServiceLocator::ForScene(scene);
    TableSortAudioPresenter& presenter = locator.Get<TableSortAudioPresenter>();
    EXPECT_EQ(&presenter, installer->Presenter());
    // An interface can sit at another address inside the presenter, so the pointer is cast before
    // comparing. Equal addresses mean that all three registrations lead to one object.
    EXPECT_EQ(&locator.Get<IMatchAudio>(), static_cast<IMatchAudio*>(&presenter));
    EXPECT_EQ(&locator.Get<IBoardItemAudio>(), static_cast<IBoardItemAudio*>(&presenter));

    // Two match clips: three matches play the first, the second, the first.
    ASSERT_EQ(view->matchSfx.size(), 2u);
    // The third call passes a different flag than the first two, yet the same turn of clips is
    // expected.
    for (int i = 0; i < 3; ++i) presenter.PlayMatchSfx(i == 2);
    const std::vector<std::string> first = PlayedKeys();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0], first[2]);
    EXPECT_NE(first[0], first[1]);
    presenter.PlayMoveSfx();
    presenter.PlayShakeWrongSfx();
    presenter.PlayBoxExplosionSfx();
    presenter.PlayDispenserSfx();
    presenter.PlayTrayClearSfx();
    // Three match sounds and five others make 8.
    EXPECT_EQ(PlayedKeys().size(), 8u);
    for (const auto& record : Backend().Played()) EXPECT_EQ(record.group, engine::AudioGroup::Sfx) << "never boosted";

    // An empty list, or no tray-clear clip, plays nothing.
    view->matchSfx.clear();
    view->trayClearSfx = nullptr;
    presenter.PlayMatchSfx(false);
    presenter.PlayTrayClearSfx();
    // Still 8: neither call added a sound or failed on the missing clip.
    EXPECT_EQ(PlayedKeys().size(), 8u);
    context->Dispose();
}

}  // namespace
}  // namespace parlor::tablesort
