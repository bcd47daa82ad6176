#pragma once

#include <cstdint>
#include <string>

#include "Game/Core/Tutorial/Steps/AbstractTutorialStep.h"
#include "engine/core/Ref.h"

namespace parlor {

enum class BoxArrowDirection : std::int32_t { None = 0, Up = 1, Down = 2 };

// Shows the view's bubble with a text at a place, with an arrow up, down or none. Done at once;
// it stays while a sibling of a multi step runs.
class InfoBoxTutorialStep final : public AbstractTutorialStep {
public:
    static constexpr const char* Type = "InfoBoxTutorialStep";
    // Canvas units from the bubble's anchor, the middle of the screen.
    struct Position {
        float x = 0;
        float y = 0;
        template <class V>
        void Fields(V& v) {
            v("x", x);
            v("y", y);
        }
    };

    void Setup(ContextBase& context, TutorialView& view) override;
    engine::Task<void> DoStep() override;

    std::string _infoText;
    Position _bubblePositionFromCenter;
    BoxArrowDirection _boxArrowDirection = BoxArrowDirection::None;

    template <class V>
    void Fields(V& v) {
        StepFields(v);
        v("_infoText", _infoText);
        v("_bubblePositionFromCenter", _bubblePositionFromCenter);
        v("_boxArrowDirection", _boxArrowDirection);
    }
    void OnAfterDeserialize() const;

protected:
    engine::Task<void> PrepareStepInternal() override { return engine::Task<void>::CompletedTask(); }
    void DisposeInternal() override;

private:
    engine::Ref<TutorialView> _view;
};

}  // namespace parlor
