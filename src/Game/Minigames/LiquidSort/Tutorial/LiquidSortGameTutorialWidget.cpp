/*
 * Works out where the tutorial's bubble and hand go on the liquid-sort board. Setup stores the
 * layout config, the rows and the board as the widget's parameters, and the two TryGet methods
 * read them afresh on each call, so Setup has to come first for real positions.
 * InstantiateSetupAsync runs Setup from the callback it gives the factory.
 */
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameTutorialWidget.h"

#include <memory>
#include <utility>

#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"

namespace parlor::liquidsort {

// The board is held by reference: it may go while the template loads.
engine::Task<LiquidSortGameTutorialWidget*> LiquidSortGameTutorialWidget::InstantiateSetupAsync(
    Prefab<LiquidSortGameTutorialWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 globalPosition, engine::GameObject* parent,
    const LiquidSortLayoutConfig* layoutConfig, PlatformLayoutConfig layout, LiquidSortGameWidget* gameViewWidget) {
    engine::Ref<LiquidSortGameWidget> board(gameViewWidget);
    // `layoutConfig` is captured as a plain pointer, so it must outlive the load and the widget's
    // use of it.
    return factory.InstantiateSetupAsync<LiquidSortGameTutorialWidget>(
        std::move(prefab), globalPosition, parent,
        [layoutConfig, layout, board](LiquidSortGameTutorialWidget& widget) { widget.Setup(layoutConfig, layout, board.Get()); });
}

void LiquidSortGameTutorialWidget::Setup(const LiquidSortLayoutConfig* layoutConfig, PlatformLayoutConfig layout,
                                         LiquidSortGameWidget* gameViewWidget) {
    auto params = std::make_shared<Param>();
    params->LayoutConfig = layoutConfig;
    params->Layout = std::move(layout);
    params->GameViewWidget = gameViewWidget;
    SetParams(std::move(params));
}

bool LiquidSortGameTutorialWidget::TryGetBubblePosition(const BubbleInfo&, TutorialBubbleParams& bubbleParams) {
    bubbleParams = {};
    const Param* params = Params().get();
    // Without parameters or a config the bubble keeps its default position, and the answer is
    // still true.
    if (params && params->LayoutConfig)
        bubbleParams.Position = params->LayoutConfig->GetBubblePos(static_cast<int>(params->Layout.Platforms().size()));
    return true;
}

bool LiquidSortGameTutorialWidget::TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) {
    handParams = {};
    const Param* params = Params().get();
    LiquidSortGameWidget* board = params ? params->GameViewWidget.Get() : nullptr;
    LiquidSortBottleWidget* bottle = nullptr;
    // `cell.x` is the bottle's id; y and z are not read. With no parameters `board` is null too,
    // so the first test also guards `params`.
    if (!board || !params->LayoutConfig || !board->TryGetBottleById(cell.x, bottle)) return false;
    handParams.Position = params->LayoutConfig->GetHandPositionForBottle(bottle->OriginalPosition());
    return true;
}

}  // namespace parlor::liquidsort
