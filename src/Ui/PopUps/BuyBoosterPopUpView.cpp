/*
 * Builds the booster purchase popup and fills it from a booster config. The registered builder
 * creates the labels, pictures, buttons and a row with one template icon. ResolveServices must run
 * before Configure, since the row of games needs the level progression provider to find each
 * game's config. Configure may be called again: it rewrites the texts it has data for and rebuilds
 * the row.
 */
#include "Ui/PopUps/BuyBoosterPopUpView.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Utilities/TextPlaceholder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Sets both the icons' size and the height of their row.
constexpr engine::Vector2 GameIconSize{96, 96};

// Used for the template icon and for its later copies, so all of them share size and settings. The
// object's name is provisional: ConfigureSupportedGames replaces it with the game's name.
engine::Image* GameIcon(engine::GameObject& row, const char* sprite, engine::Color color) {
    auto* image = row.CreateChild("Game")->AddComponent<engine::Image>();
    image->GetGameObject().EnsureRectTransform()->SetSizeDelta(GameIconSize);
    image->SetSprite(sprite);
    image->SetColor(color);
    // The icons are only for display and must not catch clicks.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void BuyBoosterPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<BuyBoosterPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 1240});
        view->_boosterName = PopUpLayout::Label(panel, "Name", 88, 510);
        view->_boosterIcon = PopUpLayout::Picture(panel, "Icon", "circle", {0, 300}, {240, 240}, {0.45f, 0.6f, 0.95f, 1});
        view->_boosterDescription = PopUpLayout::Label(panel, "Description", 48, 110);
        engine::GameObject* row = PopUpLayout::Box(panel, "SupportedGames", {0, -20}, {820, GameIconSize.y});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        // Seven icons need 7 * 96 + 6 * 16 = 768 of the row's 820 units; an eighth would need 880
        // and no longer fit.
        layout->SetSpacing(16);
        // The layout positions the icons but leaves their size alone, so GameIconSize holds.
        layout->SetChildControlSize(false, false);
        layout->SetChildForceExpand(false, false);
        layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
        view->_supportedMiniGamePrefab = GameIcon(*row, "rounded_rect", {0.85f, 0.55f, 0.3f, 1});
        view->_boostersCount = PopUpLayout::Label(panel, "Count", 64, -150, 400);
        view->_boostersPrice = PopUpLayout::Label(panel, "Price", 64, -270, 400);
        // Placed at the same height as the price label. The view keeps no reference to it, as only
        // the price text changes.
        PopUpLayout::Picture(panel, "Coin", "icon_coin", {-130, -270}, {72, 72}, {1, 1, 1, 1});
        const std::string id = ScreenIds::BuyBoosterPopUp;
        view->_actionBtn = PopUpLayout::Button(panel, "Purchase", id + ".Primary", "Buy", {200, -470}, PopUpLayout::Confirm);
        view->_closeBtn = PopUpLayout::Button(panel, "Close", id + ".Secondary", "Close", {-200, -470}, PopUpLayout::Decline);
        view->AddButtonEvent(view->_closeBtn.Get(), view->OnCloseBtnClicked);
        view->AddButtonEvent(view->_actionBtn.Get(), view->OnPurchaseBtnClicked);
    });
}

void BuyBoosterPopUpView::ResolveServices(ContextBase& context) {
    ButtonEventsPopUpView::ResolveServices(context);
    // The provider is optional; without it no game can be looked up and the row of icons stays
    // hidden.
    _levelProgressionDataProvider = context.TryGetService<LevelProgressionDataProvider>();
}

void BuyBoosterPopUpView::Configure(MiniGameType miniGameType, const BoosterConfig& boosterConfig) {
    const ResourceConfig* resource = boosterConfig.ResourceConfig.Get();
    const CostResourceTrait* cost = resource ? resource->GetTrait<CostResourceTrait>() : nullptr;
    // Without a cost both amounts keep their earlier text. With a cost that lists no price, only
    // the pack size is written. An amount of 3 reads "x3".
    if (cost) {
        if (engine::Text* text = _boostersCount.Get()) text->SetText(TextPlaceholder::Fill(AmountFormat, cost->AmountToPurchase));
        if (engine::Text* text = _boostersPrice.Get(); text && cost->Costs.Count() > 0)
            text->SetText(TextPlaceholder::Fill(AmountFormat, cost->Costs[0].Amount));
    }
    if (resource) AssetReferencesExtensions::LoadIntoImageWhenSet(resource->IconHiResRef, _boosterIcon.Get());
    // A booster without a resource still gets a title, from the config's own name.
    if (engine::Text* text = _boosterName.Get()) text->SetText(resource ? resource->BoosterName : boosterConfig.Name());
    if (engine::Text* text = _boosterDescription.Get())
        text->SetText(boosterConfig.GetDescriptionForMinigame(miniGameType, false));
    ConfigureSupportedGames(boosterConfig);
}

// The template's icon stands for the first game; each further one is a copy beside it.
void BuyBoosterPopUpView::ConfigureSupportedGames(const BoosterConfig& boosterConfig) {
    engine::Image* prefab = _supportedMiniGamePrefab.Get();
    if (!prefab) return;
    // Starts at 1 because entry 0 is the template's own icon, which must survive to be reused.
    // Only the copies made by an earlier call are destroyed.
    for (std::size_t i = 1; i < _supportedGames.size(); ++i)
        if (engine::Image* copy = _supportedGames[i].Get()) GetEngine().Destroy(&copy->GetGameObject());
    _supportedGames.clear();
    for (const BoosterMinigameEntry& entry : boosterConfig.MinigameBoosterButtons) {
        MinigameConfig* game = nullptr;
        // A game without a config is skipped and leaves no gap. With three entries of which the
        // second has no config, the first takes the template icon, the third gets a copy, and the
        // list holds two icons.
        if (!_levelProgressionDataProvider || !_levelProgressionDataProvider->TryGetConfigForMinigame(entry.MiniGameType, game))
            continue;
        // An empty list means no game has claimed the template yet, so this also works when the
        // first entries were skipped.
        engine::Image* icon = _supportedGames.empty() ? prefab : nullptr;
        if (!icon) {
            engine::GameObject* row = prefab->GetGameObject().Parent();
            if (!row) break;
            // A copy starts with the template's current sprite and colour, then the game's own
            // sprite is requested below.
            icon = GameIcon(*row, prefab->Sprite().c_str(), prefab->GetColor());
        }
        icon->GetGameObject().SetName(std::string(MiniGameTypeName(entry.MiniGameType)));
        AssetReferencesExtensions::LoadIntoImageWhenSet(game->GameSpriteSmallRef, icon);
        _supportedGames.emplace_back(icon);
    }
    // Set on each call, so a template hidden for a booster with no known games comes back for the
    // next one that has some.
    prefab->GetGameObject().SetActive(!_supportedGames.empty());
}

std::vector<engine::Image*> BuyBoosterPopUpView::SupportedGameIcons() const {
    std::vector<engine::Image*> icons;
    // Icons that no longer exist are left out, so the result can be shorter than the stored list.
    // The pointers are not owning and should not be kept across another Configure, which destroys
    // the copies.
    for (const auto& icon : _supportedGames)
        if (engine::Image* image = icon.Get()) icons.push_back(image);
    return icons;
}

}  // namespace parlor
