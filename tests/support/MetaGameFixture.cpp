/*
 * Builds the configs of a small economy on top of the save fixture, then lets tests act on it
 * through the inventory commands. The constructor only fills config data held in members, so a
 * test can still change it until Start has it written out, boots and begins a game. From then on
 * the RefusalTo methods check a command without running it, while Grant, Deduct and Purchase run
 * the same kind of check and execute the command when the refusal text is empty.
 */
#include "support/MetaGameFixture.h"

#include <chrono>

#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/DeductResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/PurchaseResourcesCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Services/DateService/IDateService.h"

namespace parlor::test {

namespace {
using C = ResourceConfigConstants;
constexpr const char* EndlessCategory = "8cbd2d65016bd4466a5e7aa5b8d6e513";
}  // namespace

MetaGameTest::MetaGameTest() {
    // Replaces the 100 coins, 50 stars and one avatar that the base constructor put here, so that
    // balances start from what the test asks for.
    startConfig["StartResources"] = nlohmann::json::array();
    // The C:: prefix matters: a plain Coins inside this class would name the base fixture's own
    // constant.
    for (const SerializableGuid& id : {C::Coins, C::PlayOnToken, C::MinigameLife})
        resources.emplace_back(id.ToString(), nlohmann::json::object());
    // The extra pair of braces makes Traits an array holding one object; with one pair fewer it
    // would become a plain object.
    resources.emplace_back(C::MinigameLifeEndless1h.ToString(),
                           nlohmann::json{{"Categories", {EndlessCategory}},
                                          {"Traits", {{{"$type", "DurationResourceTrait"}, {"DurationSeconds", 3600}}}}});
    resources.emplace_back(C::MinigameLifeEndless2h.ToString(),
                           nlohmann::json{{"Categories", {EndlessCategory}},
                                          {"Traits", {{{"$type", "DurationResourceTrait"}, {"DurationSeconds", 7200}}}}});
    resources.emplace_back(C::MinigameLifeEndless30min.ToString(),
                           nlohmann::json{{"Categories", {EndlessCategory}},
                                          {"Traits", {{{"$type", "DurationResourceTrait"}, {"DurationSeconds", 1800}}}}});
    // Costs is an array of cost objects, here one entry of 100 coins for a purchase of 3.
    resources.emplace_back(Booster, nlohmann::json{{"Traits",
                                                    {{{"$type", "CostResourceTrait"},
                                                      {"AmountToPurchase", 3},
                                                      {"Costs", {{{"Config", C::Coins.ToString()}, {"Amount", 100}}}}}}}});
    resources.emplace_back(UniqueAvatar, nlohmann::json{{"Traits", {{{"$type", "UniqueResourceTrait"}}}}});
    // The endless-life items name their category by id, so the category needs a config asset of
    // its own in the catalogue.
    extraConfigs.push_back({"ResourceCategoryEndless", EndlessCategory, "ResourceCategoryConfig", nlohmann::json::object()});
    // Unlike the booster's Costs, FullRefillCosts is a single object, not an array.
    livesConfig = {{"MaxLives", 5}, {"RegenerationIntervalSeconds", 1800}, {"FullRefillCosts", {{"Config", C::Coins.ToString()}, {"Amount", 900}}}};
}

void MetaGameTest::Start() {
    // Added here rather than in the constructor so that a test's edits to livesConfig are picked
    // up. Each call appends another entry with the same id, so call Start once per test.
    extraConfigs.push_back({"LifeRegenerationConfig", LivesConfigId, "LifeRegenerationConfig", livesConfig, true});
    Boot();
    // Must follow Boot, which loads the StartGameConfig singleton that this call reads.
    StartNewGame();
}

InventoryDataProvider& MetaGameTest::Inventory() { return Service<InventoryDataProvider>(); }
LivesDataProvider& MetaGameTest::Lives() { return Service<LivesDataProvider>(); }
LevelProgressionDataProvider& MetaGameTest::Progression() { return Service<LevelProgressionDataProvider>(); }
StarGalleryDataProvider& MetaGameTest::Gallery() { return Service<StarGalleryDataProvider>(); }

std::int32_t MetaGameTest::Amount(const SerializableGuid& resource) { return Inventory().GetResourceAmount(resource); }

std::string MetaGameTest::RefusalToGrant(const ResourceCollection& resources) {
    return RefusalNow(AddResourcesCommandExtensions::GetAddResourcesCommand(Commands(), resources, ResourceChanged::Source::Cheat,
                                                                            std::optional<std::string>()));
}

bool MetaGameTest::Grant(const ResourceCollection& resources, ResourceChanged::Source source) {
    auto& command = AddResourcesCommandExtensions::GetAddResourcesCommand(Commands(), resources, source, std::optional<std::string>());
    // The text is the only sign of a refusal here, so a command that refuses has to give a
    // non-empty reason.
    if (!RefusalNow(command).empty()) return false;
    command.Execute();
    return true;
}

std::string MetaGameTest::RefusalToDeduct(const ResourceCollection& resources) {
    return RefusalNow(
        DeductResourcesCommandExtensions::GetDeductResourcesCommand(Commands(), resources, ResourceChanged::Source::BoosterUsed));
}

bool MetaGameTest::Deduct(const ResourceCollection& resources, ResourceChanged::Source source) {
    auto& command = DeductResourcesCommandExtensions::GetDeductResourcesCommand(Commands(), resources, source);
    if (!RefusalNow(command).empty()) return false;
    command.Execute();
    return true;
}

std::string MetaGameTest::RefusalToPurchase(const ResourceCollection& resources) {
    return RefusalNow(PurchaseResourcesCommandExtensions::GetPurchaseResourcesCommand(Commands(), resources,
                                                                                      ResourceChanged::Source::BoosterPurchase));
}

bool MetaGameTest::Purchase(const ResourceCollection& resources) {
    auto& command =
        PurchaseResourcesCommandExtensions::GetPurchaseResourcesCommand(Commands(), resources, ResourceChanged::Source::BoosterPurchase);
    if (!RefusalNow(command).empty()) return false;
    command.Execute();
    return true;
}

// Writes the model directly instead of going through a command, and needs a loaded meta container,
// so call it after Start. With the default 1800 s interval, 2700 puts the stamp one and a half
// intervals back, and -60 puts it a minute ahead.
void MetaGameTest::SetLivesStamp(double secondsAgo) {
    const auto now = Service<IDateService>().UtcNow();
    Meta()->LivesModel.LifeCreationStartedTimestamp =
        VTTimestamp(now - std::chrono::duration_cast<VTTimestamp::Ticks>(std::chrono::duration<double>(secondsAgo)));
}

}  // namespace parlor::test
