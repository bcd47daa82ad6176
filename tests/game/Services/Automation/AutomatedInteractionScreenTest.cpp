/*
 * Follows one button from its automation id to its click: a search by id finds it once its screen
 * is open, and a tap injected at its centre has to reach the screen's handler, the click sound and
 * the haptics. The fixture registers a template that builds the screen on demand and swaps the
 * audio and haptics services for recording ones that the test reads afterwards. The search starts
 * before the screen exists, and closing the screen must make the id unfindable again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Services/Automation/AutomatedInteractionService.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/RecordingFeedback.h"
#include "Services/AudioService/GlobalAudioService.h"
#include "Services/HapticsService/DeviceHapticsService.h"
#include "support/UiServicesFixture.h"

namespace parlor {
namespace {

// A menu screen with a play button; like every screen it subscribes its buttons while on top.
class MenuScreen : public UiScreen {
public:
    std::string ScreenId() const override { return "Menu"; }
    void Subscribe() override { play->Subscribe([this] { ++plays; }); }
    // Undoes this screen's own subscription first, then lets the base class undo its part.
    void Unsubscribe() override {
        play->Unsubscribe();
        UiScreen::Unsubscribe();
    }

    UiButton* play = nullptr;
    int plays = 0;
};

class MenuPresenter : public ScreenPresenterBase<MenuScreen> {
public:
    using ScreenPresenterBase::ScreenPresenterBase;
};

// The screen stack over a 1080 x 1920 canvas with an event system, a recording click sound and
// haptics, and the automation service; the menu's template carries the button's automation id.
class AutomatedInteractionScreenTest : public test::UiServicesTest {
protected:
    AutomatedInteractionScreenTest()
        : UiServicesTest([](ServiceComposition& composition) {
              composition.Replace<GlobalAudioService, test::RecordingGlobalAudio>();
              composition.Replace<DeviceHapticsService, test::RecordingHaptics>();
          }) {}
    void SetUp() override {
        automation = &Built<AutomatedInteractionService>();
        // Registers only a recipe: nothing with the id exists until a screen is opened, which is
        // what the test's early search relies on.
        engine->Templates().Register("Screens/Menu", [](engine::GameObject& root) {
            UiScreenCommon::AddTo(root);
            auto* screen = root.AddComponent<MenuScreen>();

            engine::GameObject* playObject = root.CreateChild("Play");
            engine::RectTransform* playRect = playObject->EnsureRectTransform();
            playRect->SetAnchoredPosition({200, -500});
            playRect->SetSizeDelta({300, 120});
            playObject->AddComponent<engine::Image>();
            auto* button = playObject->AddComponent<engine::Button>();
            screen->play = playObject->AddComponent<UiButton>();
            // The pointer click lands on the engine button while the screen subscribes to the
            // UiButton, so the two have to be joined here.
            screen->play->SetButton(button);
            playObject->AddComponent<AutomatedInteractionId>("PlayButton");
        });
        screens.RegisterWindowPrefab("Menu", "Screens/Menu");
        Boot();
        events = engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (400,
    // 320) give (250, 260). Press and release share pointer id 1 and each gets a frame of its own,
    // so the event system sees first a press and then a release.
    void TapCentreOf(engine::GameObject& element) {
        auto corners = element.EnsureRectTransform()->GetWorldCorners();
        engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        events->GetInput().InjectPointerDown(1, centre);
        Tick();
        events->GetInput().InjectPointerUp(1, centre);
        Tick();
    }

    AutomatedInteractionService* automation = nullptr;
    engine::EventSystem* events = nullptr;
};

TEST_F(AutomatedInteractionScreenTest, AButtonFoundByItsAutomationIdIsClickedThroughPointerEvents) {
    auto search = automation->GetAutomatedInteractionIdAsync({"PlayButton", "", false});
    auto presenter = std::make_shared<MenuPresenter>(Context());
    screens.OpenScreen("Menu", presenter);
    Tick(20);  // the fade-in
    ASSERT_TRUE(search.IsCompletedSuccessfully()) << "found once the screen was built";
    ASSERT_EQ(search.Result().size(), 1u);
    AutomatedInteractionId* play = search.Result().front().Get();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->GetGameObject().ActiveInHierarchy());

    TapCentreOf(play->GetGameObject());
    MenuScreen* menu = presenter->View();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->plays, 1);
    EXPECT_EQ(Service<test::RecordingGlobalAudio>().clicks, 1);
    // Comparing the whole list also rules out a second buzz or another effect.
    EXPECT_EQ(Service<test::RecordingHaptics>().played, (std::vector<HapticEffect>{HapticEffect::BtnClick}));

    // Once closed, nothing answers to the id any more.
    screens.CloseAllWindows();
    // Frames for the closing to finish before the plain search, which looks once and does not
    // wait.
    Tick(2);
    EXPECT_TRUE(automation->GetAutomatedInteractionId({"PlayButton", "", false}).empty());
}

}  // namespace
}  // namespace parlor
