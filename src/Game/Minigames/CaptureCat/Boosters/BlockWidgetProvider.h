#pragma once

#include "Game/Core/Boosters/IHighlightableProvider.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CtcBoardLayoutWidget;

// Finds the board's widget of a block model, by the block's id.
class BlockWidgetProvider final : public IHighlightableProvider {
public:
    explicit BlockWidgetProvider(CtcBoardLayoutWidget* layoutWidget) : _layoutWidget(layoutWidget) {}
    bool TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const override;

private:
    engine::Ref<CtcBoardLayoutWidget> _layoutWidget;
};

}  // namespace parlor::capturecat
