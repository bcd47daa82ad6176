#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "support/BootSceneFixture.h"

namespace parlor {
class GameMenuScreen;
class GameMenuScreenPresenter;
class GameMetaModelContainer;
class IUiManagerService;
class UiButton;
namespace columnsort {
class ColumnSortGameManager;
}
}  // namespace parlor

namespace parlor::test {

// The booted game playing a column-sort level with its real scene and HUD.
class HudBootTest : public BootSceneTest {
public:
    // Builds and runs to the main menu.
    void Launch();
    // From the main menu: starts column sort at that level and waits until its HUD takes taps.
    void StartColumnSort(int levelIndex);

    IUiManagerService& Screens();
    std::shared_ptr<GameMetaModelContainer> Meta();
    GameMenuScreen* Hud();
    GameMenuScreenPresenter& HudPresenter();
    columnsort::ColumnSortGameManager* Manager();
    UiButton* HudSettingsButton();
    bool LevelPlaying();
    // The analytics journal's events of that name, oldest first: typed records or free-form ones.
    std::vector<nlohmann::json> Journal(const std::string& name, bool typed);
};

}  // namespace parlor::test
