#pragma once

#include "Game/Core/Boosters/IHighlightableProvider.h"
#include "engine/core/Ref.h"

namespace parlor::arrowsaway {

class ARALinesWidget;

// A booster's view of the board's lines for as long as it highlights: the lines widget finds the
// line of an arrow; once it is gone, none is found.
class ARALinesHighlightProvider final : public IHighlightableProvider {
public:
    explicit ARALinesHighlightProvider(ARALinesWidget* linesWidget);
    bool TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const override;

private:
    engine::Ref<ARALinesWidget> _linesWidget;
};

}  // namespace parlor::arrowsaway
