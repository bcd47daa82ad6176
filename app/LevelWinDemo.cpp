/*
 * Lays a page of level-win pieces over the main menu, filled with fixed sample values. Tick is
 * polled until the main menu is open and the top window has a context, then calls Open a single
 * time with that window's scene and context and a canvas order above it. Open makes the canvas and
 * asks for the pieces through Place, which positions and sets up a piece in the factory's callback
 * and runs a second step once the task has delivered it. Pieces are awaited separately, so nothing
 * may rely on the order in which they become ready. The rate-us button hides the page until its
 * popup is disposed.
 */
#include "LevelWinDemo.h"

#include <memory>

#include "DemoWidgets.h"
#include "Contexts/ContextBase.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/PlayFooterView.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/PopUps/RateUsPopUpPresenter.h"
#include "Ui/Screens/LevelWin/LevelWinLevelOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinOrderOverlay.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidget.h"
#include "Ui/Screens/ScreenIds.h"
#include "Ui/Screens/TransitionData.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor::app {

namespace {

using engine::Vector2;

constexpr int AboveTheMenu = 100;  // over the main menu and the pop-ups it has open

// Makes a piece through the object-template factory at `position`, `scale` times its size, and
// hands it to `then` once it is ready.
template <class T, class Setup, class Then>
void Place(IPrefabFactoryService& factory, engine::GameObject& canvas, const char* templateKey, Vector2 position, float scale,
           Setup setup, Then then) {
    // The lambda captures nothing and takes everything as parameters: a coroutine copies its
    // parameters into its own frame, while captures would stay in the closure, which is gone at
    // the end of this statement. The factory and the canvas are still references, so both have to
    // outlive the wait.
    [](IPrefabFactoryService& factory, engine::GameObject& canvas, const char* templateKey, Vector2 position, float scale, Setup setup,
       Then then) -> engine::Task<void> {
        // The task is made before it is awaited: temporaries inside a co_await expression are not safe here.
        engine::Task<T*> making = factory.InstantiateSetupAsync<T>(Prefab<T>{templateKey}, canvas.GetTransform().Position(), &canvas,
                                                                 [position, scale, setup](T& piece) {
                                                                     engine::RectTransform* rect = piece.GetGameObject().EnsureRectTransform();
                                                                     // The factory was given the canvas's own world
                                                                     // position; this is what moves the piece to its
                                                                     // place on the page, {-265, 570} for the level
                                                                     // overlay, before the caller's setup sees it.
                                                                     rect->SetAnchoredPosition(position);
                                                                     rect->SetLocalScale(engine::Vector3::One() * scale);
                                                                     setup(piece);
                                                                 });
        T* made = co_await making;
        // On a null result the second step is skipped and the task simply ends, leaving the other
        // pieces unaffected.
        if (made) then(*made);
    }(factory, canvas, templateKey, position, scale, std::move(setup), std::move(then))
                                                             .Forget();
}

// A plain component made the same way, for pieces without parameters.
template <class T, class Then>
void PlacePlain(IPrefabFactoryService& factory, engine::GameObject& canvas, const char* templateKey, Vector2 position, float scale,
                Then then) {
    // The empty setup leaves all configuring to `then`, which runs after the piece has been
    // delivered.
    Place<T>(factory, canvas, templateKey, position, scale, [](T&) {}, std::move(then));
}

}  // namespace

void LevelWinDemo::Tick() {
    if (_opened) return;
    auto* screens = ServiceLocator::Global().TryGet<IUiManagerService>();
    // Until these conditions hold, and the context check below too, _opened stays false and the
    // next call tries again.
    if (!screens || !screens->IsWindowOpen(ScreenIds::MainMenu) || !screens->TopWindow()) return;
    UiScreen* menu = screens->TopWindow();
    if (!menu->Context()) return;
    // Set before Open, so the page is attempted once even if Open returns early for lack of a
    // service.
    _opened = true;
    // With a top order of 30, for example, the page is drawn at 130.
    Open(menu->GetGameObject().GetScene(), *menu->Context(), screens->TopSortingOrder() + AboveTheMenu);
}

void LevelWinDemo::Open(engine::Scene& scene, ContextBase& context, int sortingOrder) {
    ServiceLocator& services = ServiceLocator::Global();
    auto* factory = services.TryGet<IPrefabFactoryService>();
    auto* screens = services.TryGet<IUiManagerService>();
    IHapticsService* haptics = services.TryGet<IHapticsService>();
    // Checked before the canvas is made, so a missing service leaves no empty page behind. The
    // haptics service is not required: the overlays are handed whatever the lookup gave, null
    // included.
    if (!factory || !screens) return;

    engine::GameObject* canvas = DemoPage(scene, "LevelWinDemo", sortingOrder);

    using T = LevelWinTemplates;
    // The third of five orders won, the next level the 7th; and a completed order.
    PlacePlain<LevelWinLevelOverlay>(*factory, *canvas, T::LevelOverlay, {-265, 570}, 0.8f, [haptics](LevelWinLevelOverlay& overlay) {
        overlay.SetServices(haptics);
        overlay.Configure(MiniGameType::ColumnSort, 3, 5, 6);
        overlay.Appear();
        overlay.AnimateItemFly({});
    });
    PlacePlain<LevelWinOrderOverlay>(*factory, *canvas, T::OrderOverlay, {265, 570}, 0.8f, [haptics](LevelWinOrderOverlay& overlay) {
        overlay.SetServices(haptics);
        overlay.Configure(MiniGameType::ClosetSort, 5, 5, 0);
        overlay.Show();
    });

    Place<PlayMinigameLevelButtonWidget>(*factory, *canvas, T::PlayLevelButton, {-320, 100}, 1.0f,
                                         [](PlayMinigameLevelButtonWidget& button) { button.Setup(MiniGameType::ColumnSort); },
                                         [](PlayMinigameLevelButtonWidget&) {});
    UiButton* rateUs = PopUpLayout::Button(*canvas, "RateUs", RateUsButtonId, "Rate us", {20, 100}, PopUpLayout::Confirm, {260, 120});
    // The page steps aside while the popup is up: it is no screen of the stack, which sorts its
    // windows among themselves only.
    engine::Ref<ContextBase> contextRef(&context);
    engine::Ref<engine::GameObject> page(canvas);
    // A tap can come long after Open has returned, so the context and the page are held through
    // Ref and checked here. The screens pointer is captured plainly and has to live as long as the
    // button.
    rateUs->Subscribe([screens, contextRef, page] {
        ContextBase* menuContext = contextRef.Get();
        if (!menuContext || !page) return;
        auto presenter = std::make_shared<RateUsPopUpPresenter>(*menuContext);
        // Connected before the screen is opened, so the page comes back however early the popup is
        // disposed. The handler looks the page up again, since it may have gone while the popup
        // was up.
        presenter->Disposed.Connect([page] {
            if (engine::GameObject* shown = page.Get()) shown->SetActive(true);
        }).Release();
        page->SetActive(false);
        screens->OpenScreen(ScreenIds::RateUsPopUp, presenter);
    });
    // Setup runs in the factory's callback and the animation starts once the logo is delivered;
    // Forget lets it play on without anything waiting for its end.
    Place<LogoCelebrationWidget>(*factory, *canvas, T::LogoCelebration, {330, 100}, 0.7f, [](LogoCelebrationWidget& logo) { logo.Setup(); },
                                 [](LogoCelebrationWidget& logo) { logo.PlayLogoAnimation().Forget(); });

    Place<MinigameUnlockDecisionWidget>(*factory, *canvas, T::UnlockDecision, {0, -190}, 0.8f,
                                        [](MinigameUnlockDecisionWidget& decision) {
                                            decision.Setup(MiniGameType::ColumnSort, {}, MiniGameType::ClosetSort, {});
                                        },
                                        [](MinigameUnlockDecisionWidget& decision) { decision.Play(); });

    // A rewarded ad doubled 50 coins and 3 stars.
    Place<WinPopupRewardMultiplySequenceWidget>(
        *factory, *canvas, T::RewardMultiply, {0, -540}, 0.8f, [](WinPopupRewardMultiplySequenceWidget& w) { w.Setup(); },
        [](WinPopupRewardMultiplySequenceWidget& multiply) {
            // The sequence is given both totals and no factor, so they have to agree with each
            // other: 50 coins become 100 and 3 stars become 6, both doubled.
            const ResourceCollection before{ResourceData(ResourceConfigConstants::Coins, 50), ResourceData(ResourceConfigConstants::Stars, 3)};
            const ResourceCollection after{ResourceData(ResourceConfigConstants::Coins, 100), ResourceData(ResourceConfigConstants::Stars, 6)};
            multiply.PlayAdRewardSequenceAsync(before, after, {}).Forget();
        });

    PlacePlain<PlayFooterView>(*factory, *canvas, T::PlayFooter, {0, -852}, 0.6f, [](PlayFooterView& footer) {
        TransitionData data;
        data.gameType = MiniGameType::ClosetSort;
        data.icon = "panel";
        data.desc = "Closet sort: fill the shelves in threes";
        // The footer gets its game, icon, text and button caption before Show starts, so it is
        // never asked to appear unconfigured.
        footer.Configure(data, "Play");
        footer.Show().Forget();
    });
}

}  // namespace parlor::app
