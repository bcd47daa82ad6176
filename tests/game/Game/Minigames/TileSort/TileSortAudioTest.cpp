/*
 * Checks that the sound effects of tile sort reach the audio backend through one presenter
 * registered in the scene's service locator. Install builds a small scene by hand, with a locator,
 * a view that holds the clips and an installer run by a context. The tests then fill or leave
 * empty the clip fields of the view, call the presenter through its interfaces and compare the
 * keys the backend recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/Common/IBoardItemAudio.h"
#include "Game/Minigames/TileSort/Audio/ITileMatchAudio.h"
#include "Game/Minigames/TileSort/Audio/TileSortAudioInstaller.h"
#include "Game/Minigames/TileSort/Audio/TileSortAudioPresenter.h"
#include "Game/Minigames/TileSort/Audio/TileSortAudioView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AudioServicesFixture.h"

namespace parlor::tilesort {
namespace {

class SceneContext : public ContextBase {};

class TileSortAudioTest : public test::AudioServicesTest {
protected:
    // The key is what PlayedKeys later reports, so distinct keys let a test tell which clip was
    // chosen.
    static TileSortAudioView::Clip Clip(const std::string& key) { return std::make_shared<engine::AudioClip>(key, std::vector<float>(64, 0.1f)); }

    // Order matters here: the services come up before the scene is made, and Initialize runs last,
    // once the installer has its view and the context has its installer. The returned view has no
    // clips yet.
    TileSortAudioView* Install() {
        BootServices();
        scene = &engine->Scenes().CreateScene("TileSort");
        scene->CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
        engine::GameObject* root = scene->CreateObject("SceneContext");
        auto* view = root->AddComponent<TileSortAudioView>();
        auto* installer = root->AddComponent<TileSortAudioInstaller>();
        installer->tileSortAudioView = view;
        auto* context = root->AddComponent<SceneContext>();
        context->SetServiceInstallers({installer});
        context->Initialize();
        return view;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(TileSortAudioTest, OnePresenterAnswersEverySoundInterfaceAndListsPlayInTurn) {
    TileSortAudioView* view = Install();
    view->matchSfx = {Clip("m1"), Clip("m2"), Clip("m3")};
    view->finalMatchSfx = Clip("final");
    view->moveSfx = {Clip("move")};
    ServiceLocator& locator = ServiceLocator::ForScene(*scene);
    auto& presenter = locator.Get<TileSortAudioPresenter>();
    // The cast gives the address of the interface part of the presenter, so equal pointers prove
    // that the locator hands out the same object and not a second instance.
    EXPECT_EQ(static_cast<ITileMatchAudio*>(&presenter), &locator.Get<ITileMatchAudio>());
    EXPECT_EQ(static_cast<IBoardItemAudio*>(&presenter), &locator.Get<IBoardItemAudio>());

    ITileMatchAudio& match = locator.Get<ITileMatchAudio>();
    // Four plays over three clips wrap round to m1. The call with true takes finalMatchSfx instead
    // of the next clip in the list.
    for (int i = 0; i < 4; ++i) match.PlayMatchSfx();
    match.PlayMatchSfx(true);
    locator.Get<IBoardItemAudio>().PlayMoveSfx();
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"m1", "m2", "m3", "m1", "final", "move"}));
    for (const auto& record : Backend().Played()) EXPECT_EQ(record.group, engine::AudioGroup::Sfx) << "never boosted";
}

TEST_F(TileSortAudioTest, AnEmptyListOrAnUnsetClipIsSilent) {
    Install();
    auto& presenter = ServiceLocator::ForScene(*scene).Get<TileSortAudioPresenter>();
    presenter.PlayShakeWrongSfx();
    presenter.PlayMoveSfx();
    presenter.PlayTrayClearSfx();
    presenter.PlayTileJumpSfx();
    presenter.PlayMatchSfx(true);
    presenter.PlayLostGameSfx();
    EXPECT_TRUE(PlayedKeys().empty());

    // This view sits on its own object and is not given to the installer, so the silent presenter
    // above is unaffected. Only the presence of the default clips is checked.
    TileSortAudioView* shipped = scene->CreateObject("Shipped")->AddComponent<TileSortAudioView>();
    shipped->UseDefaultClips();
    EXPECT_FALSE(shipped->moveSfx.empty());
    for (const auto& clip : {shipped->finalMatchSfx, shipped->trayClearSfx, shipped->tileJumpSfx}) EXPECT_NE(clip, nullptr);
}

}  // namespace
}  // namespace parlor::tilesort
