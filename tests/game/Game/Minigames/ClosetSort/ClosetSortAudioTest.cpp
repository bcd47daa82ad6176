/*
 * Boots the audio services, builds a closet-sort scene by hand and checks which clips the audio
 * presenter plays. The installer is handed the view with its clips, the context runs the
 * installer, and the presenter is then fetched from the scene's service locator. Played clips are
 * read back from the audio backend by key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioInstaller.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/AudioServicesFixture.h"

namespace parlor::closetsort {
namespace {

// Adds nothing to the base; it gives the test a context component to attach.
class SceneContext : public ContextBase {};

class ClosetSortAudioTest : public test::AudioServicesTest {};

TEST_F(ClosetSortAudioTest, TheInstallerRegistersThePresenterWhichPlaysEachSoundsClipsInTurn) {
    BootServices();
    engine::Scene& scene = engine->Scenes().CreateScene("ClosetSort");
    scene.CreateObject("ServiceLocator")->AddComponent<ServiceLocatorScene>();
    engine::GameObject* root = scene.CreateObject("SceneContext");
    auto* view = root->AddComponent<ClosetSortAudioView>();
    view->UseDefaultClips();
    auto* installer = root->AddComponent<ClosetSortAudioInstaller>();
    installer->closetSortAudioView = view;
    auto* context = root->AddComponent<SceneContext>();
    // The installer needs its view, and the context its installers, before Initialize, because the
    // presenter has to be registered once that call returns.
    context->SetServiceInstallers({installer});
    context->Initialize();

    auto& presenter = ServiceLocator::ForScene(scene).Get<ClosetSortAudioPresenter>();
    EXPECT_EQ(&presenter, installer->Presenter());
    // One click more than there are click clips: the keys run 0, 1, 2 and then start again at 0.
    for (int i = 0; i < 4; ++i) presenter.PlayCookieClickSfx();
    presenter.PlayCookieSwapSfx();
    presenter.PlayCookieWrongSelectionSfx();
    presenter.PlayCookieFallShelfSfx();
    presenter.PlayCookieMoveToEmptyShelfSfx();
    presenter.PlayCookieMatchSfx();
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"closet_sort_click_0", "closet_sort_click_1", "closet_sort_click_2",
                                                      "closet_sort_click_0", "closet_sort_swap_0", "closet_sort_wrong_0",
                                                      "closet_sort_fall_shelf_0", "closet_sort_put_0", "closet_sort_match_0"}));
    // Every sound so far has to be in the plain Sfx group.
    for (const auto& record : Backend().Played()) EXPECT_EQ(record.group, engine::AudioGroup::Sfx) << "never boosted";
    for (const auto& clip : view->cookieMatchSfx) EXPECT_FALSE(clip->Samples().empty());

    // A sound without clips plays nothing.
    view->cookieSwapSfx.clear();
    presenter.PlayCookieSwapSfx();
    // The count stays at the nine from above, four clicks and five other sounds, so the emptied
    // swap list added nothing.
    EXPECT_EQ(PlayedKeys().size(), 9u);
    context->Dispose();
}

}  // namespace
}  // namespace parlor::closetsort
