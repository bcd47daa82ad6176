#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "engine/assets/AssetCatalog.h"
#include "support/GlobalContextFixture.h"
#include "support/TempAssetFolder.h"
#include "support/TestConfigs.h"

namespace parlor::test {

// A crash reporter and a ConfigService that knows the test config classes, over a catalogue of
// config assets that the test writes into a temp folder. Derived fixtures add their services,
// then Boot().
class ConfigServiceFixture : public GlobalContextTest {
protected:
    ConfigServiceFixture() {
        crashlytics = &AddService<CrashlyticsService>();
        configService = &AddService<ConfigService>();
        // The test catalogues hold test configs only, not the game's required ones.
        for (const auto& type : configService->Types().Entries())
            configService->Types().SetRequirement(type.type, ConfigTypeRegistry::Requirement::Optional);
        configService->Types().Register<TestLivesConfig>();
        configService->Types().Register<TestShopConfig>();
        configService->Types().Register<TestBoosterConfig>();
        configService->Types().Register<TestSpecialBoosterConfig>();
    }

    void AddConfig(const std::string& name, const std::string& id, const std::string& type, nlohmann::json fields,
                   std::vector<std::string> labels = {"configs"}) {
        fields["$id"] = id;
        fields["$type"] = type;
        AddFile(name, id, fields.dump(), std::move(labels));
    }
    void AddFile(const std::string& name, const std::string& address, const std::string& text,
                 std::vector<std::string> labels = {"configs"}) {
        assets.Write("Configs/" + name + ".json", text);
        entries.push_back({{"address", address}, {"labels", labels}, {"kind", "config"}, {"file", "Configs/" + name + ".json"}});
    }
    // Writes the catalogue and hands it to the service.
    void WriteCatalog() {
        assets.Write("Catalog/catalog.json", nlohmann::json{{"entries", entries}}.dump());
        catalog = std::make_unique<engine::AssetCatalog>(assets.Root());
        configService->SetAssetCatalog(catalog.get());
    }
    // WriteCatalog, then PreloadConfigs; the task's result.
    bool Preload() {
        WriteCatalog();
        auto task = configService->PreloadConfigs();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // The texts of the crash reports with this title, oldest first.
    std::vector<std::string> Reports(const std::string& title) const {
        std::vector<std::string> texts;
        for (const auto& report : crashlytics->Reports())
            if (report.Title == title) texts.push_back(report.Text);
        return texts;
    }

    TempAssetFolder assets{"configs"};
    nlohmann::json entries = nlohmann::json::array();
    std::unique_ptr<engine::AssetCatalog> catalog;
    CrashlyticsService* crashlytics = nullptr;
    ConfigService* configService = nullptr;
};

}  // namespace parlor::test
