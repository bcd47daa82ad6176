#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace parlor {

// The full-screen flash played when a level attempt is lost.
class UiFlashViewWidget : public VTWidget<VoidType> {
public:
    static constexpr float FlashStepSeconds = 1.0f / 6;

    // Set by the object template.
    void SetFlash(engine::CanvasGroup* flash);

    void Setup();
    // From the current alpha up to 1 and back to 0, 1/6 s each (out-sine); a flash still running
    // is stopped where it stands and this one starts from there. Dies with the widget's object.
    void AnimateFlash();
    bool IsFlashing() const { return _anim.IsActive(); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    engine::Ref<engine::CanvasGroup> _flash;
    engine::Tween _anim;
};

}  // namespace parlor
