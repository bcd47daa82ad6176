/*
 * Places the magnet's image over the targeted block and shakes the board while the effect shows.
 * The template builds the image and hands its rect to the widget, and Init fetches the camera
 * manager; ShowBoosterEffect needs both to turn the block's world position into a place on the
 * HUD's canvas. Showing and hiding both end in the base class, whatever could be found here.
 */
#include "Game/Minigames/CaptureCat/Boosters/ZKPMagnetBoosterUiEffectWidget.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/UIPositionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor::capturecat {

void ZKPMagnetBoosterUiEffectWidget::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        root.EnsureRectTransform()->StretchToParent();
        engine::GameObject* magnet = root.CreateChild("Magnet");
        engine::RectTransform* rect = magnet->EnsureRectTransform();
        // Both anchors meet at the parent's centre, so the size delta is the image's own size, 220
        // by 220, and does not grow with the parent.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({220, 220});
        auto* image = magnet->AddComponent<engine::Image>();
        image->SetSprite(MagnetSprite);
        // The image is only for show and must not catch touches meant for what lies under it.
        image->SetRaycastTarget(false);
        auto* widget = root.AddComponent<ZKPMagnetBoosterUiEffectWidget>();
        widget->_magnet = engine::Ref<engine::RectTransform>(rect);
    });
}

void ZKPMagnetBoosterUiEffectWidget::Init(ContextBase& context) {
    MinigameBoosterUiEffectWidgetBase::Init(context);
    _cameraManager = context.TryGetService<CameraManager>();
}

engine::Task<void> ZKPMagnetBoosterUiEffectWidget::ShowBoosterEffect(const CommandResult& result) {
    CaptureCatGameWidget* game = nullptr;
    // The result arrives as its base type. One from another command leaves this null, and with it
    // the data and the block, so just the base class's effect is shown.
    const auto* magnet = dynamic_cast<const ZKPMagnetBoosterCommand::Result*>(&result);
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // method.
    const auto& data = magnet ? magnet->Params.AdditionalData : nullptr;
    CtcBoardLayoutWidget* board = TryGetGameWidget(game) ? game->BoardWidget() : nullptr;
    CtcBlockWidget* block = board && data && data->Data() ? board->TryGetBlockByModel(data->Data().get()) : nullptr;
    GameMenuScreenPresenter* hud = MenuPresenter();
    engine::Canvas* canvas = hud ? hud->Canvas() : nullptr;
    engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
    // The placement needs each of these parts, so a missing one skips both the move and the shake.
    if (block && canvas && camera && _magnet) {
        UIPositionHelper::SetUIElementToWorldPosition(block->GetTransform().Position(), *_magnet, *canvas, *camera,
                                                      dynamic_cast<engine::RectTransform*>(&GetGameObject().GetTransform()));
        board->StartShakeGameField();
    }
    return MinigameBoosterUiEffectWidgetBase::ShowBoosterEffect(result);
}

engine::Task<void> ZKPMagnetBoosterUiEffectWidget::HideBoosterEffect() {
    CaptureCatGameWidget* game = nullptr;
    // The stop is sent even if ShowBoosterEffect skipped the shake, since nothing records whether
    // it was started.
    if (TryGetGameWidget(game))
        if (CtcBoardLayoutWidget* board = game->BoardWidget()) board->StopShakeGameField();
    return MinigameBoosterUiEffectWidgetBase::HideBoosterEffect();
}

}  // namespace parlor::capturecat
