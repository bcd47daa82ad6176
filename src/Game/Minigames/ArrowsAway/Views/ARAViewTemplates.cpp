/*
 * Builds the object tree of the board's view in code and registers the templates it is made from.
 * BuildGameView gives the root its view component, adds one child for each widget and cover, and
 * finally hands them to the game widget, which is the place where they are tied together. Arrow
 * lines are not part of this tree: Register gives them a template and key of their own.
 */
#include "Game/Minigames/ArrowsAway/Views/ARAViewTemplates.h"

#include "Game/Minigames/ArrowsAway/Boosters/ARABoosterConfirmationWidget.h"
#include "Game/Minigames/ArrowsAway/Boosters/ARAMagicWandBoosterUiEffectWidget.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameView.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARAGameTutorialWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARADotsWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameTimerWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARASfxWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchIndicatorWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::arrowsaway {

void ARAViewTemplates::BuildGameView(engine::GameObject& root) {
    root.AddComponent<ARAGameView>();
    auto* camera = root.CreateChild("Camera")->AddComponent<ARACameraWidget>();
    auto* dots = root.CreateChild("Dots")->AddComponent<ARADotsWidget>();
    auto* lines = root.CreateChild("Lines")->AddComponent<ARALinesWidget>();
    engine::GameObject* indicatorObject = root.CreateChild("TouchIndicator");
    // BuildTemplate adds the widget itself and returns nothing, so the board fetches it below with
    // GetComponent.
    ARAUserTouchIndicatorWidget::BuildTemplate(*indicatorObject);
    auto* touch = root.CreateChild("Touch")->AddComponent<ARAUserTouchWidget>();
    auto* timer = root.CreateChild("Timer")->AddComponent<ARAGameTimerWidget>();
    auto* sfx = root.CreateChild("Sfx")->AddComponent<ARASfxWidget>();
    auto* gameTutorial = root.CreateChild("GameTutorial")->AddComponent<ARAGameTutorialWidget>();
    sfx->UseDefaultClips();
    auto* confirmation = root.CreateChild("BoosterConfirmation")->AddComponent<ARABoosterConfirmationWidget>();
    // Covers the board in the scene's background colour until the opening fades it out.
    auto* overlay = root.CreateChild("Overlay")->AddComponent<engine::SpriteRenderer>();
    overlay->SetSize({OverlaySize, OverlaySize});
    overlay->SetColor({0.93f, 0.9f, 0.84f, 1});
    overlay->SetOrderInLayer(OverlayOrder);
    auto* pickDim = root.CreateChild("PickDim")->AddComponent<engine::SpriteRenderer>();
    pickDim->SetSprite("white");
    pickDim->SetSize({OverlaySize, OverlaySize});
    // Starts both fully transparent and inactive, so showing it takes switching the object on as
    // well as raising its alpha.
    pickDim->SetColor({0.02f, 0.02f, 0.05f, 0});
    pickDim->SetOrderInLayer(PickDimOrder);
    pickDim->GetGameObject().SetActive(false);
    // Last, so that the widgets it sets up are initialised before it.
    auto* board = root.CreateChild("Board")->AddComponent<ARAGameWidget>();
    // The board reaches its siblings through these fields and not by searching the tree, so a new
    // widget it should use needs a field filled here as well as a child above.
    board->_cameraWidget = camera;
    board->_linesWidget = lines;
    board->_touchWidget = touch;
    board->_gameTimerWidget = timer;
    board->_sfxWidget = sfx;
    board->_dotsWidget = dots;
    board->_gameTutorialWidget = gameTutorial;
    board->_touchIndicatorWidget = indicatorObject->GetComponent<ARAUserTouchIndicatorWidget>();
    board->_boosterConfirmationWidget = confirmation;
    board->_overlay = overlay;
    board->_pickDim = pickDim;
    // The root itself, so that moving it carries the camera, the lines and the covers along
    // together.
    board->_shakeRoot = &root;
}

void ARAViewTemplates::Register(engine::TemplateRegistry& templates) {
    // Each key is paired with a builder function, which fills in the object it is given; the
    // booster effect registers itself.
    templates.Register(ARAGameView::TemplateKey, &BuildGameView);
    templates.Register(ARALineWidget::TemplateKey, &ARALineWidget::BuildTemplate);
    ARAMagicWandBoosterUiEffectWidget::RegisterTemplate(templates);
}

}  // namespace parlor::arrowsaway
