/*
 * Puts the fixture game into a running level before each test and offers shortcuts to change
 * resources and lives, lose the level and read the outcome. Changes to the inventory and lives go
 * through the game's own commands; amounts are read back from the inventory provider and events
 * from the analytics journal on disk.
 */
#include "support/LevelEndPopUpsFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/DeductResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/ui/Text.h"
#include "support/AnalyticsJournal.h"

namespace parlor::test {

void LevelEndPopUpsTest::SetUp() {
    BootToMenu();
    StartLevel();
}

// The flag is static, so a test that sets it would otherwise hold the tutorials of later tests
// too.
void LevelEndPopUpsTest::TearDown() { FixtureTutorial::holdHandlerTutorials = false; }

ContextBase& LevelEndPopUpsTest::Scene() { return *Manager().SceneContext(); }

void LevelEndPopUpsTest::Grant(const SerializableGuid& resource, int amount) {
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Commands(), ResourceCollection(ResourceData(resource, amount)),
                                                              ResourceChanged::Source::Cheat, std::optional<std::string>());
}

void LevelEndPopUpsTest::Spend(const SerializableGuid& resource, int amount) {
    DeductResourcesCommandExtensions::ExecuteDeductResourcesCommand(Commands(), ResourceCollection(ResourceData(resource, amount)),
                                                                    ResourceChanged::Source::Cheat);
}

int LevelEndPopUpsTest::Amount(const SerializableGuid& resource) {
    return ServiceLocator::Global().Get<InventoryDataProvider>().GetResourceAmount(resource);
}

// Takes one life per command and relies on each command lowering Lives(); at zero it runs none.
void LevelEndPopUpsTest::DrainLives() {
    while (Lives() > 0) ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(Commands());
}

void LevelEndPopUpsTest::Fail() {
    // Set before the evaluation, since the model's IsLevelFailed() just returns this flag.
    Manager().model->failed = true;
    // Not awaited, so a test has to keep ticking before it looks for what follows the loss.
    Manager().EvaluateWinLoseConditions(0).Forget();
}

bool LevelEndPopUpsTest::IsOpen(const std::string& screenId) { return Find<IUiManagerService>().IsWindowOpen(screenId); }

// The marker keeps a missing text apart from one that is empty.
std::string LevelEndPopUpsTest::TextOf(const engine::Text* text) { return text ? text->GetText() : std::string("<none>"); }

int LevelEndPopUpsTest::EventsNamed(const std::string& name, const std::string& field, const std::string& value) {
    // Lets work waiting for the main thread run first, so that events queued there can be counted.
    MainThreadHelper::Instance().Update();
    int count = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
        if (event.value("name", "") != name) continue;
        // An empty field name counts every event of that name. Otherwise the field must equal
        // value: for two events whose field "a" holds "1" and "2", asking for "a" and "1" gives 1.
        // An absent field reads as empty text; a number there makes value() throw.
        if (!field.empty() && event["fields"].value(field, "") != value) continue;
        ++count;
    }
    return count;
}

}  // namespace parlor::test
