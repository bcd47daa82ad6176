#pragma once

#include "Game/Minigames/TripleMatch/Views/ITRMTutorialWidget.h"
#include "engine/core/Component.h"

namespace parlor::triplematch {

// Least bubble anchor until the real one exists: the levels bring no tutorial steps, so it
// offers no placement.
class TRMStandInTutorialWidget : public engine::Component, public ITRMTutorialWidget {
public:
    TRMStandInTutorialWidget() { _receivesUpdates = false; }

    void Setup(TRMGameWidget* gameWidget) override { _gameWidget = gameWidget; }
    bool TryGetBubblePosition(const BubbleInfo&, TutorialBubbleParams&) override { return false; }
    bool TryGetHandPosition(const Vector3Int&, TutorialHandParams&) override { return false; }
    TRMGameWidget* GameWidget() const { return _gameWidget; }

private:
    TRMGameWidget* _gameWidget = nullptr;
};

}  // namespace parlor::triplematch
