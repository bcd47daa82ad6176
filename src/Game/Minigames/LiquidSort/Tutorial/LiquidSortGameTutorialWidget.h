/*
 * Declares the widget that places the liquid-sort tutorial's hand and bubble, together with the
 * parameters it answers from. Setup fills a LiquidSortGameTutorialWidgetParam, and both placement
 * queries look things up there when asked, so the widget caches no positions of its own.
 */
#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Tutorial/TutorialPlacement.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/PlatformLayoutConfig.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortGameWidget;
class LiquidSortLayoutConfig;

struct LiquidSortGameTutorialWidgetParam {
    // Not owned; it has to stay alive as long as the widget may be asked for a position.
    const LiquidSortLayoutConfig* LayoutConfig = nullptr;
    PlatformLayoutConfig Layout;
    // A Ref, since the board may be destroyed first; the hand query then gives false.
    engine::Ref<LiquidSortGameWidget> GameViewWidget;
};

// Where liquid sort's tutorial puts its hand and bubble: the hand over a board bottle, the bubble
// where the layout config puts it for the level's row count.
class LiquidSortGameTutorialWidget : public VTWidget<LiquidSortGameTutorialWidgetParam>, public IGameTutorialWidget {
public:
    using Param = LiquidSortGameTutorialWidgetParam;

    void Setup(const LiquidSortLayoutConfig* layoutConfig, PlatformLayoutConfig layout, LiquidSortGameWidget* gameViewWidget);
    static engine::Task<LiquidSortGameTutorialWidget*> InstantiateSetupAsync(Prefab<LiquidSortGameTutorialWidget> prefab,
                                                                             IPrefabFactoryService& factory, engine::Vector3 globalPosition,
                                                                             engine::GameObject* parent, const LiquidSortLayoutConfig* layoutConfig,
                                                                             PlatformLayoutConfig layout, LiquidSortGameWidget* gameViewWidget);

    bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) override;
    // False when the board, the config or the bottle is missing; `handParams` is reset even then.
    bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) override;

protected:
    void Init(ContextBase&) override {}
    // Nothing to refresh on a change, because the queries read the current parameters.
    void OnParamsChanged() override {}
};

}  // namespace parlor::liquidsort
