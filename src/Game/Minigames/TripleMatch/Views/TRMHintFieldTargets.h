#pragma once

#include <optional>

#include "Game/Minigames/TripleMatch/Hints/ITRMHintTargets.h"
#include "engine/core/Ref.h"

namespace parlor::triplematch {

class TRMGameFieldItemWidget;
class TRMGameFieldWidget;
class TRMTrayWidget;

// Hint members on the level's field first, then in its tray; each pulses its item's model object
// and switches the item's hint outline.
class TRMHintFieldTargets final : public ITRMHintTargets {
public:
    TRMHintFieldTargets(TRMGameFieldWidget* field, TRMTrayWidget* tray);

    std::optional<TRMHintTarget> Find(const GameItemModel& member) const override;

private:
    static TRMHintTarget TargetOf(TRMGameFieldItemWidget& item);

    engine::Ref<TRMGameFieldWidget> _field;
    engine::Ref<TRMTrayWidget> _tray;
};

}  // namespace parlor::triplematch
