#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {

// One level of a tutorial bundle: filled once reached, enlarged while played.
class TutorialBundleLevelsProgressionSlotView : public engine::Component {
public:
    static constexpr float HighlightedScale = 1.2f;

    TutorialBundleLevelsProgressionSlotView() { _receivesUpdates = false; }

    // Template set-up.
    void SetParts(engine::GameObject* circleShadow, engine::GameObject* circleOutline, engine::GameObject* circle,
                  engine::GameObject* slotFill);

    void SetSlotState(bool isOn, bool isHighlighted);
    bool IsOn() const;
    // Drawn enlarged, as the level being played.
    bool IsHighlighted() const;

private:
    engine::Ref<engine::GameObject> _circleShadow;
    engine::Ref<engine::GameObject> _circleOutline;
    engine::Ref<engine::GameObject> _circle;
    engine::Ref<engine::GameObject> _slotFill;
};

}  // namespace parlor
