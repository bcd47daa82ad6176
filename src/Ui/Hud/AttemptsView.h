#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace parlor {

class AttemptItemView;

// The HUD's row of attempt icons, filled from the first as attempts are lost.
class AttemptsView : public engine::Component {
public:
    static constexpr float NormalOy = -160;
    static constexpr float TutorialOy = -250;
    static constexpr engine::Color AttemptLeftColor{0.92f, 0.3f, 0.4f, 1};
    static constexpr engine::Color AttemptUsedColor{0.55f, 0.55f, 0.6f, 1};

    AttemptsView() { _receivesUpdates = false; }

    // Template set-up.
    void SetParts(engine::RectTransform* rt, std::vector<AttemptItemView*> attempts);

    // Placed lower under the tutorial-bundle progress; every icon reset. `count` does not change
    // the number of icons.
    void Setup(int count, bool isTutorial);
    void AnimateResetAttempts(int attemptsCount);
    // Marks the icon of (icons − attemptsLeft − 1); a value outside 0 … icons − 1 marks nothing.
    void LoseAttempt(int attemptsLeft);
    const std::vector<engine::Ref<AttemptItemView>>& Attempts() const { return _attempts; }

private:
    engine::Ref<engine::RectTransform> _rt;
    std::vector<engine::Ref<AttemptItemView>> _attempts;
};

}  // namespace parlor
