#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Contexts/GlobalContext.h"
#include "Services/GameStateService/GameStateService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemClock.h"
#include "support/EngineFixture.h"
#include "support/TempAssetFolder.h"

namespace parlor::test {

// The boot scene as the application builds it, over the game's assets and a data directory of
// its own, on a set clock. Tests reach the services before the first frame starts the sequence.
class BootSceneTest : public EngineTest {
public:
    BootSceneTest();
    ~BootSceneTest() override;

    // Over the game's own assets unless told otherwise.
    void Build(std::optional<std::filesystem::path> assetsRoot = std::nullopt);
    // A second launch over the same data directory: a fresh engine on the same clock, built again.
    void Relaunch(std::optional<std::filesystem::path> assetsRoot = std::nullopt);
    template <class T>
    T& Find() {
        return *root->GetComponentInChildren<T>(true);
    }
    GlobalContext& Context() { return *root->GetComponent<GlobalContext>(); }
    // Ticks until the main menu is current, at most `seconds` of frames; the seconds it took.
    double RunToMainMenu(double seconds = 10);
    // Each level launch first shows its goal: waits for the goals popup's show and taps its
    // button, as a player skips it; false when none opens.
    bool SkipLevelGoals();
    // Closes the obstacles' one-time explanations as a player does (each a second and a half after
    // it opens), up to `most` of them, until `started` holds; false when it never does.
    bool CloseItemTutorialPopUpsUntil(const std::function<bool()>& started, int most = 4);
    // The texts of the crash reports with this title, oldest first.
    std::vector<std::string> Reports(const std::string& title);
    // Whether a won level's popup is open: the reward popup, or the mastery badge's before it.
    bool IsWinPopupOpen();
    // Leaves a won level's reward popup as a player does, once it opens: the mastery badge's
    // popup dismissed when one comes first, the rewards claimed once the claim button is in, then
    // the next or the home button once they are in. False when a popup or button did not show.
    bool LeaveWinPopup(bool next);

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{12}, std::chrono::minutes(60));
    TempAssetFolder assets;
    TempAssetFolder data;
    engine::GameObject* root = nullptr;
};

}  // namespace parlor::test
