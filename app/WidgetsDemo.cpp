/*
 * Puts a captioned grid of meta-game widgets over the main menu and feeds them fixture data. Tick
 * waits for the menu, then runs Open once; Open writes the red dots and stars through commands
 * before it places any widget, so the widgets are set up with the data already there. Widgets are
 * requested from the prefab factory row by row from the top down, and the lowest area is handed to
 * PlaceProfileAndGalleryWidgets. The "More" button opens the goals and gallery page one canvas
 * order higher.
 */
#include "WidgetsDemo.h"

#include <optional>
#include <string>

#include "DemoPlacement.h"
#include "GoalsGalleryDemo.h"
#include "ProfileGalleryDemo.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"
#include "Ui/Components/GameMastery/GameMasteryCellWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeCountCellWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeWidget.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Components/PlayerProfile/ActivePlayerProfileWidget.h"
#include "Ui/Components/PlayerProfile/AvatarCellWidget.h"
#include "Ui/Components/PlayerProfile/StarJourneyWidget.h"
#include "Ui/Components/PlayerProfile/TopGameWidget.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/StarGallery/StarGalleryPipeSegmentWidget.h"
#include "Ui/Components/StarGallery/StarGallerySectionWidget.h"
#include "Ui/Screens/ScreenIds.h"
#include "Services/UiManagerService/UiScreen.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor::app {

namespace {

using engine::Vector2;

// The parent id of the demo's red dots. The dots themselves are added under it with the suffixes
// ".first" and ".second", while several widgets are set up with the bare parent id.
constexpr const char* DemoRedDot = "dev.widgets_demo";
constexpr int WidgetsAboveTheMenu = 100;  // over the main menu and the pop-ups it opens

// Sets the two fields the badge demo varies and leaves the rest of the entry at its defaults.
MasteryProgressionEntry Rank(std::int32_t requiredWins, const char* name) {
    MasteryProgressionEntry entry;
    entry.RequiredWins = requiredWins;
    entry.BadgeName = name;
    return entry;
}

}  // namespace

void WidgetsDemo::Tick() {
    if (_opened) return;
    ServiceLocator& services = ServiceLocator::Global();
    auto* screens = services.TryGet<IUiManagerService>();
    // Returning here leaves _opened false, so the wait goes on with the next call. The top window
    // is tested as well because its scene is used below.
    if (!screens || !screens->IsWindowOpen(ScreenIds::MainMenu) || !screens->TopWindow()) return;
    // Set ahead of Open, so the fixture commands cannot be issued a second time by a later Tick.
    _opened = true;
    Open(screens->TopWindow()->GetGameObject().GetScene(), screens->TopSortingOrder() + WidgetsAboveTheMenu);
}

void WidgetsDemo::Open(engine::Scene& scene, int sortingOrder) {
    ServiceLocator& services = ServiceLocator::Global();
    auto* factory = services.TryGet<IPrefabFactoryService>();
    auto* commands = services.TryGet<CommandService>();
    // Comes before the fixture, so without either service the save is left untouched and no canvas
    // appears.
    if (!factory || !commands) return;

    // The fixture: two red dots under one id, twelve stars.
    for (const char* leaf : {".first", ".second"}) AddRedDotCommandExtensions::ExecuteAddRedDotCommand(*commands, DemoRedDot + std::string(leaf));
    // The stars are added, not set: a save that holds 5 should end up with 17, and running the
    // demo again on the same save adds twelve more.
    ResourceCollection stars({ResourceData(ResourceConfigConstants::Stars, 12)});
    AddResourcesCommandExtensions::GetAddResourcesCommand(*commands, stars, ResourceChanged::Source::Cheat, std::optional<std::string>())
        .Execute();

    engine::GameObject* canvas = DemoPage(scene, "WidgetsDemo", sortingOrder);
    Label(canvas, "Title", "Meta widgets", 56, {0, 890}, {900, 80}, false)->SetColor({0.25f, 0.2f, 0.35f, 1});
    engine::Ref<engine::GameObject> page(canvas);
    PopUpLayout::Button(*canvas, "Next", GoalsGalleryDemo::NextButtonId, "More", {420, 890}, PopUpLayout::Confirm, {200, 90})
        ->Subscribe([page, sortingOrder] {
            // The page is held through a Ref because the tap comes later; if it has gone, nothing
            // opens. For a menu at order 0 this grid is at 100 and the next page at 101, just
            // above it.
            if (engine::GameObject* shown = page.Get()) GoalsGalleryDemo::Open(shown->GetScene(), sortingOrder + 1);
        });

    using T = MetaWidgetTemplates;
    // Counters.
    Place<CoinsWidgetView>(*factory, *canvas, T::CoinsCounter, {-250, 760});
    Place<LivesStateWidget>(*factory, *canvas, T::LivesCounter, {250, 760});
    Caption(*canvas, "coins, lives", {0, 685});

    // Mastery cell with a red dot, two loose red dots, the star indicator with 5 of 12 claimed.
    Place<GameMasteryCellWidget>(*factory, *canvas, T::GameMasteryCell, {-210, 580},
                                 [](GameMasteryCellWidget& w) { w.Setup({}, {}, "Level 14", DemoRedDot); });
    // This dot watches the parent id and the next one a single leaf, so the pair shows both ways
    // of addressing the same fixture. The leaf's name must match the one added above.
    Place<RedDotWidget>(*factory, *canvas, T::RedDot, {170, 580}, [](RedDotWidget& w) { w.Setup(DemoRedDot, true); });
    Place<RedDotWidget>(*factory, *canvas, T::RedDot, {250, 580}, [](RedDotWidget& w) { w.Setup(DemoRedDot + std::string(".first"), false); });
    Place<StarGalleryIndicatorWidget>(*factory, *canvas, T::StarGalleryIndicator, {410, 580}, [](StarGalleryIndicatorWidget& w) {
        // Setup comes first and the claimed amount after it, so the 5 is applied to an indicator
        // that is already set up.
        w.Setup();
        w.SetClaimedStarAmount(5, true);
    });
    Caption(*canvas, "mastery cell, red dots, stars", {0, 480});

    // Mastery badge between ranks 10 and 25, a badge count, pipe segments, the profile picture.
    Place<MasteryBadgeWidget>(*factory, *canvas, T::MasteryBadge, {-360, 300}, [](MasteryBadgeWidget& w) {
        // The two ranks bracket the badge: the current one needs 10 wins and the next one 25.
        w.Setup(MiniGameType::ColumnSort, Rank(10, "Silver"), Rank(25, "Gold"), 1);
    });
    Place<MasteryBadgeCountCellWidget>(*factory, *canvas, T::MasteryBadgeCountCell, {-110, 300},
                                       [](MasteryBadgeCountCellWidget& w) { w.Setup({}, "2/5", DemoRedDot); });
    // The fills cover a partly filled segment, one just short of full and a full one, so 0.999 and
    // 1.0 can be compared side by side. The x values are 90 apart.
    for (auto [x, filled] : {std::pair{40.0f, 0.25f}, {130.0f, 0.999f}, {220.0f, 1.0f}})
        Place<StarGalleryPipeSegmentWidget>(*factory, *canvas, T::StarGalleryPipeSegment, {x, 300},
                                            [filled](StarGalleryPipeSegmentWidget& w) { w.Setup(filled, 240); });
    Place<ActivePlayerProfileWidget>(*factory, *canvas, T::ActivePlayerProfile, {400, 300});
    Caption(*canvas, "badge, count, pipes, avatar", {0, 140});

    // Avatar cells locked, owned and selected; the top game.
    struct Avatar {
        float x;
        bool owned, selected;
    };
    // Three of the four combinations are shown; selected without owned is left out. The selected
    // flag is passed for both of Setup's last two arguments, and the cells have no picture, hence
    // the nullptr.
    for (Avatar a : {Avatar{-420, false, false}, Avatar{-220, true, false}, Avatar{-20, true, true}})
        Place<AvatarCellWidget>(*factory, *canvas, T::AvatarCell, {a.x, 10},
                                [a](AvatarCellWidget& w) { w.Setup(nullptr, a.owned, a.selected, a.selected); });
    Place<TopGameWidget>(*factory, *canvas, T::TopGame, {290, 10});
    Caption(*canvas, "avatar cells, top game", {0, -120});

    // The star journey; the ad button of a slot with nothing pending: transparent and inert.
    Place<StarJourneyWidget>(*factory, *canvas, T::StarJourney, {-300, -220});
    // A different slot id from the one the lower block creates, so that block's pending slot does
    // not bring this button to life.
    Place<RewardedAdButtonWidget>(*factory, *canvas, T::RewardedAdButton, {230, -220},
                                  [](RewardedAdButtonWidget& w) { w.Setup(AdRewardSlotId::WinScreenIncreaseReward, std::nullopt); });
    Caption(*canvas, "star journey, ad button (no slot: transparent), star gallery", {0, -315});

    Place<StarGallerySectionWidget>(*factory, *canvas, T::StarGallerySection, {0, -640},
                                    [](StarGallerySectionWidget& w) { w.Setup(nullptr); });
    // Shares the area of the section requested just before it. At 0.8 its 787 units of height
    // become about 630, so it reaches from roughly -330 down to -960 and starts below the caption
    // at -315.
    PlaceProfileAndGalleryWidgets(*canvas, {0, -645});
}

}  // namespace parlor::app
