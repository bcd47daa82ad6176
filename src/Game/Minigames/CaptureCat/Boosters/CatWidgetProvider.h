#pragma once

#include "Game/Core/Boosters/IHighlightableProvider.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CtcBoardLayoutWidget;

// Finds the widget of a cat model: a cat on the board by its id, else a cat shown in a box,
// left in its box.
class CatWidgetProvider final : public IHighlightableProvider {
public:
    explicit CatWidgetProvider(CtcBoardLayoutWidget* layoutWidget) : _layoutWidget(layoutWidget) {}
    bool TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const override;

private:
    engine::Ref<CtcBoardLayoutWidget> _layoutWidget;
};

}  // namespace parlor::capturecat
