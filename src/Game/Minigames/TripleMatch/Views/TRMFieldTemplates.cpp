#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"


#include "Game/Minigames/TripleMatch/Managers/TRMGameView.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMGameTutorialWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMLevelObjectivesWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemSelectionWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameItemImportSettings.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWallsWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameTimerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMHintWidget.h"
#include "Rendering/StencilOutlineRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/MeshRenderer2D.h"

namespace parlor::triplematch {

namespace {

// Root view, then the field with its walls and heap; the heap's anchor sits just above the floor.
void BuildView(engine::GameObject& root) {
    root.AddComponent<TRMGameView>();
    engine::GameObject* fieldObject = root.CreateChild("Field");
    auto* field = fieldObject->AddComponent<TRMGameFieldWidget>();
    engine::GameObject* wallsObject = fieldObject->CreateChild("Walls");
    auto* walls = wallsObject->AddComponent<TRMGameFieldWallsWidget>();
    walls->wallsContainer = wallsObject;
    engine::GameObject* floor = wallsObject->CreateChild("Floor");
    floor->AddComponent<engine::MeshRenderer2D>();
    walls->floor = floor;
    const char* names[4] = {"WallFront", "WallRight", "WallBack", "WallLeft"};
    for (std::size_t i = 0; i < walls->walls.size(); ++i) walls->walls[i] = wallsObject->CreateChild(names[i]);
    engine::GameObject* itemsObject = fieldObject->CreateChild("Items");
    itemsObject->GetTransform().SetLocalPosition({0, 0.1f, 0});
    auto* items = itemsObject->AddComponent<TRMGameFieldItemsWidget>();
    field->_wallsWidget = walls;
    field->_itemsWidget = items;
    field->Setup();
    walls->Setup();
    items->Setup();

    // The rim round a selected or hinted item, drawn after the whole field.
    root.CreateChild("Outline")->AddComponent<StencilOutlineRenderer>()->SetOutlineRenderingLayerMask(
        TRMGameFieldItemWidget::DefaultOutlineRenderingLayerBit);

    // The level's play around the field: the game widget first, so it sets its sub-widgets up
    // before the game manager reaches them.
    auto* game = root.AddComponent<TRMGameWidget>();
    game->_gameFieldWidget = field;
    engine::TemplateRegistry& templates = root.GetEngine().Templates();
    if (engine::GameObject* touch = templates.Instantiate(TRMViewTemplates::Touch, &root))
        game->_touchWidget = touch->GetComponent<TRMTouchWidget>();
    if (engine::GameObject* tray = templates.Instantiate(TRMViewTemplates::Tray, &root)) game->_trayWidget = tray->GetComponent<TRMTrayWidget>();
    if (engine::GameObject* sfx = templates.Instantiate(TRMViewTemplates::Sfx, &root)) {
        auto* widget = sfx->GetComponent<TRMSfxWidget>();
        widget->Setup();
        game->_sfxWidget = widget;
    }
    engine::GameObject* hud = root.CreateChild("Objectives");
    game->_levelObjectivesWidget = hud->AddComponent<TRMLevelObjectivesWidget>();
    game->_gameTimerWidget = root.CreateChild("Timer")->AddComponent<TRMGameTimerWidget>();
    game->_hintWidget = root.CreateChild("Hint")->AddComponent<TRMHintWidget>();
    auto* bubbles = root.CreateChild("GameTutorial")->AddComponent<TRMGameTutorialWidget>();
    // Top bubbles clear the HUD's goals bar: it ends 300 units down, 408 when the countdown
    // stands above it, as it does whenever the timer is what the bubble talks about.
    bubbles->_topBubbleOffsetForObjectives = {0, -320, 0};
    bubbles->_topBubbleOffsetForTimer = {0, -428, 0};
    game->_gameTutorialWidget = bubbles;
    game->Setup();
}

}  // namespace

std::string TRMFieldTemplates::ItemAddress(TRMGameItemType kind) {
    std::string digits = std::to_string(static_cast<int>(kind) + 1);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return std::string("7e1a0000aa0040008000000000001") + digits;
}

void TRMFieldTemplates::BuildItem(engine::GameObject& root, TRMGameItemType kind) {
    auto* item = root.AddComponent<TRMGameFieldItemWidget>();
    item->_itemType = kind;
    // The kind is known here; its colour, shape, size and category classes are the authoring
    // database's.
    auto* settings = root.AddComponent<TRMGameItemImportSettings>();
    settings->HasType = true;
    settings->Type = kind;
    item->_model = TRMItemModel3D::ForKind(kind);
    item->_onTrayExtents = item->_model.Extents();
    // In the tray's own units, where slots stand 0.9 apart, an item is about 0.7 wide.
    item->_onTrayScale = 0.36f / item->_model.size;
    // Before the model, so both sit in the same place; the shadow's order keeps it on the ground.
    item->_shadowRenderer = root.CreateChild("Shadow")->AddComponent<engine::MeshRenderer2D>();
    auto* renderer = root.CreateChild("Model")->AddComponent<engine::MeshRenderer2D>();
    item->_renderer = renderer;
    item->_selectionWidget = root.CreateChild("Selection")->AddComponent<TRMGameFieldItemSelectionWidget>();
    item->_selectionWidget.Get()->Setup();
    // Scripts and tutorials tap an item as "TRMItem" with its spawn index, or as "TRMKind" with
    // its kind's number.
    engine::GameObject* tap = root.CreateChild("TapPoint");
    tap->AddComponent<AutomatedInteractionId>(TRMGameFieldItemWidget::AutomationId);
    tap->AddComponent<AutomatedInteractionId>(TRMGameFieldItemWidget::KindAutomationId)
        ->SetRuntimeSubId(std::to_string(static_cast<int>(kind)));
    item->_tapPoint = tap;
}

void TRMFieldTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplate, &BuildView);
    for (int n = 0; n < ItemKinds; ++n) {
        const auto kind = static_cast<TRMGameItemType>(n);
        templates.Register(ItemAddress(kind), [kind](engine::GameObject& root) { BuildItem(root, kind); });
    }
}

}  // namespace parlor::triplematch
