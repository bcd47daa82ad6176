#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "Services/TimerService/TimerService.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/BuildDrawList.h"
#include "support/MetaGameFixture.h"
#include "support/RecordingFeedback.h"

namespace parlor::test {

// The started meta game with what the meta widgets need (timers, interface sounds and haptics
// recorded, the object-template factory and the asset references over the test catalogue), their
// templates, and a 1080 x 1920 canvas to place them on. Besides MetaGameTest's resources: two
// boosters of the booster category, a hidden item, endless-life items of 1.5 h, one day and two
// days, and a booster that also has a duration.
class MetaWidgetsTest : public MetaGameTest {
public:
    static constexpr const char* BoosterA = "ba0ba0ba0ba0ba0ba0ba0ba0ba0ba0ba";
    static constexpr const char* BoosterB = "bb0bb0bb0bb0bb0bb0bb0bb0bb0bb0bb";
    static constexpr const char* TimedBooster = "bc0bc0bc0bc0bc0bc0bc0bc0bc0bc0bc";
    static constexpr const char* HiddenItem = "d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0";
    static constexpr const char* Endless90min = "e9e9e9e9e9e9e9e9e9e9e9e9e9e9e9e9";
    static constexpr const char* EndlessDay = "ed1ed1ed1ed1ed1ed1ed1ed1ed1ed1ed";
    static constexpr const char* EndlessTwoDays = "ed2ed2ed2ed2ed2ed2ed2ed2ed2ed2ed";

    MetaWidgetsTest() {
        timers = &AddService<TimerService>();
        audio = &AddService<RecordingGlobalAudio>();
        haptics = &AddService<RecordingHaptics>();
        AddService<PrefabFactoryService>();
        assetReferences = &AddService<AssetReferenceService>();
        const std::string boosterCategory = ResourceCategoryConfigConstants::Booster.ToString();
        const std::string endlessCategory = ResourceCategoryConfigConstants::MinigameEndlessLife.ToString();
        for (const char* booster : {BoosterA, BoosterB})
            resources.emplace_back(booster, nlohmann::json{{"Categories", {boosterCategory}}});
        resources.emplace_back(TimedBooster, nlohmann::json{{"Categories", {boosterCategory}}, {"Traits", {Duration(600)}}});
        resources.emplace_back(HiddenItem, nlohmann::json{{"Traits", {{{"$type", "HiddenResourceTrait"}}}}});
        for (auto [id, seconds] : {std::pair{Endless90min, 5400}, {EndlessDay, 86400}, {EndlessTwoDays, 172800}})
            resources.emplace_back(id, nlohmann::json{{"Categories", {endlessCategory}}, {"Traits", {Duration(seconds)}}});
        extraConfigs.push_back({"ResourceCategoryBooster", boosterCategory, "ResourceCategoryConfig", nlohmann::json::object()});
    }

    // Starts the game and puts the canvas up.
    void StartWidgets() {
        Start();
        assetReferences->SetAssetCatalog(&Catalog());
        MetaWidgetTemplates::Register(engine->Templates());
        canvas = engine->Scenes().ActiveScene().CreateObject("Canvas");
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::Canvas>();
        Tick();
    }

    // A template also reachable by its asset GUID, as shipped templates are.
    void RegisterTemplateAsset(const std::string& guid, engine::TemplateRegistry::Builder builder) {
        Catalog().Register({guid, {}, engine::AssetKind::Template, ""});
        engine->Templates().Register(guid, std::move(builder));
    }

    // A widget made through the object-template factory at the centre of the canvas, ticked until
    // it is ready.
    template <class T>
    T* Make(const char* templateKey, IPrefabFactoryService::SetupAction<T> setup = {}) {
        engine::Task<T*> made = Service<IPrefabFactoryService>().InstantiateSetupAsync<T>(
            Prefab<T>{templateKey}, canvas->GetTransform().Position(), canvas, std::move(setup));
        for (int i = 0; i < 10 && !made.IsCompleted(); ++i) Tick();
        EXPECT_TRUE(made.IsCompletedSuccessfully()) << templateKey;
        return made.IsCompletedSuccessfully() ? made.Result() : nullptr;
    }

    // The frame as the window would draw it, written to the test output folder; the path.
    std::string Screenshot(const std::string& name) {
        engine::DrawList list;
        engine::BuildDrawList(*engine, list, 540, 960);
        static engine::SpriteLibrary sprites;
        static engine::TextService text;
        engine::SoftwareRenderer renderer(sprites, text);
        renderer.Render(list);
        const std::string png = (std::filesystem::path(::testing::TempDir()) / (name + ".png")).string();
        EXPECT_TRUE(renderer.SavePng(png)) << png;
        return png;
    }

    // The texts of the crash reports with this title, oldest first.
    std::vector<std::string> Reports(const std::string& title) {
        std::vector<std::string> texts;
        for (const auto& report : Service<CrashlyticsService>().Reports())
            if (report.Title == title) texts.push_back(report.Text);
        return texts;
    }

    TimerService* timers = nullptr;
    RecordingGlobalAudio* audio = nullptr;
    RecordingHaptics* haptics = nullptr;
    AssetReferenceService* assetReferences = nullptr;
    engine::GameObject* canvas = nullptr;

private:
    static nlohmann::json Duration(int seconds) { return {{"$type", "DurationResourceTrait"}, {"DurationSeconds", seconds}}; }
};

}  // namespace parlor::test
