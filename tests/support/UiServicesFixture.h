#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Services/VTService.h"
#include "Framework/Vantor/Views/VTPopup.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VoidType.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace engine {
class AssetCatalog;
class RectTransform;
class SpriteLibrary;
}  // namespace engine

namespace parlor {
class AssetReferenceService;
class CrashlyticsService;
class PopupService;
class UiManagerServiceService;
}  // namespace parlor

namespace parlor::test {

// Always in one state; changes are not supported. While `unreadable` is set the state cannot
// be read (std::runtime_error), as a failing collaborator.
class FixedGameStateService final : public VTService<IGameStateService> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}
    GameStateType CurrentState() const override {
        if (unreadable) throw std::runtime_error("the game state is unreadable");
        return state;
    }
    bool IsTransitioning() const override { return false; }
    std::shared_ptr<IMiniGameLevelData> LevelToPlay() const override { return nullptr; }
    void SetLevelToPlay(std::shared_ptr<IMiniGameLevelData>) override {}
    bool CanTransitionTo(GameStateType) const override { return false; }
    engine::Task<StateChangeResult> ChangeState(GameStateType) override;
    engine::Task<void> PreloadState(GameStateType) override;
    engine::Task<void> UnloadPreloadedState(GameStateType) override;
    std::shared_ptr<IState<GameStateType>> GetState(GameStateType) const override { return nullptr; }
    engine::Signal<GameStateType>& StateExited() override { return _stateExited; }

    GameStateType state = GameStateType::Main;
    bool unreadable = false;

private:
    engine::Signal<GameStateType> _stateExited;
};

// A plain screen whose id is set by its template; counts its focus calls.
class TestScreen : public UiScreen {
public:
    std::string ScreenId() const override { return id; }
    void Subscribe() override { ++subscribed; }
    void Unsubscribe() override {
        ++unsubscribed;
        UiScreen::Unsubscribe();
    }

    std::string id;
    int subscribed = 0;
    int unsubscribed = 0;
};

class OtherScreen : public UiScreen {
public:
    std::string ScreenId() const override { return "Other"; }
};

class TestPresenter : public ScreenPresenterBase<TestScreen> {
public:
    using ScreenPresenterBase::ScreenPresenterBase;
    void Dispose() override {
        ++disposed;
        ScreenPresenterBase::Dispose();
    }
    int disposed = 0;
};

// A framework popup with an int result that notes its hooks.
class TestPopup : public VTPopup<VoidType, int> {
public:
    std::string ScreenId() const override { return id; }

    std::string id = "TestPopup";
    std::vector<std::string> hooks;

protected:
    engine::Task<void> PrepareInternal() override { return engine::Task<void>::CompletedTask(); }
    void OnOpenStarted() override {
        VTPopup::OnOpenStarted();
        hooks.push_back("open started");
    }
    void OnOpenFinished() override { hooks.push_back("open finished"); }
    void OnCloseStarted() override { hooks.push_back("close started"); }
    void OnCloseFinished() override { hooks.push_back("close finished"); }
};

// The framework and presentation services of the game's composition root, over a 1080 x 1920
// canvas that holds the window and popup containers, with recording analytics, a fixed game
// state in place of the game's own services, storage in memory and a silent mixer. A derived
// fixture may change the composition (replace a service by a recording one) before it is built.
// The engine is torn down in TearDown, while the test's members still exist.
class UiServicesTest : public GlobalContextTest {
public:
    using Customize = std::function<void(ServiceComposition&)>;
    explicit UiServicesTest(const Customize& customize = {});
    ~UiServicesTest() override;
    void TearDown() override;

    // Registers a screen template: a stretched rect with a canvas, a canvas group, an animator, a
    // UiScreenCommon and a TestScreen with `id`; `color` fills it with an image when given.
    void RegisterScreenTemplate(const std::string& key, const std::string& id,
                                std::optional<engine::Color> color = std::nullopt);
    // A TestPopup template in the catalogue under `address` (32 hex digits): a rect with a canvas,
    // a canvas group and, when asked, a fading animator; `color` fills it with an image.
    VTPrefabReference<TestPopup> RegisterPopupAsset(const std::string& address, const std::string& id,
                                                    std::optional<engine::Color> color = std::nullopt,
                                                    bool animated = true);
    // A catalogue entry and its template.
    void RegisterTemplateAsset(const std::string& address, std::function<void(engine::GameObject&)> builder);

    engine::GameObject* canvasRoot = nullptr;
    engine::RectTransform* windowContainer = nullptr;
    engine::RectTransform* popupContainer = nullptr;
    std::unique_ptr<engine::AssetCatalog> catalog;
    std::unique_ptr<engine::SpriteLibrary> sprites;
    RecordingAnalyticsService& analytics;
    CrashlyticsService& crashlytics;
    AssetReferenceService& assets;
    PopupService& popups;
    UiManagerServiceService& screens;

    // A service the composition built, before or after Boot.
    template <class T>
    T& Built() {
        return *canvasRoot->GetEngine().Scenes().ActiveScene().Find("GlobalContext")->GetComponentInChildren<T>(true);
    }

private:
    void ComposeServices(const Customize& customize);
};

}  // namespace parlor::test
