#pragma once

#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace parlor {

struct BlimpTextInstanceParam {
    std::string Text;
};

// One floating text: a label in a canvas group that fades it.
class BlimpTextInstance : public VTWidget<BlimpTextInstanceParam> {
public:
    using Param = BlimpTextInstanceParam;

    // Set by the object template.
    void SetLabel(engine::Text* blimpText, engine::CanvasGroup* canvasGroup);
    engine::Text* BlimpText() const { return _blimpText.Get(); }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    void Setup(std::string text);

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;

private:
    engine::Ref<engine::Text> _blimpText;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace parlor
