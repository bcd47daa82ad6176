/*
 * Keeps the text as the widget's params and copies it to the label in OnParamsChanged, which does
 * nothing while the label or the params are missing.
 */
#include "Ui/Components/BlimpTextInstance.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace parlor {

void BlimpTextInstance::SetLabel(engine::Text* blimpText, engine::CanvasGroup* canvasGroup) {
    _blimpText = blimpText;
    _canvasGroup = canvasGroup;
}

void BlimpTextInstance::Setup(std::string text) { SetParams(std::make_shared<Param>(Param{std::move(text)})); }

void BlimpTextInstance::OnParamsChanged() {
    if (engine::Text* label = _blimpText.Get(); label && Params()) label->SetText(Params()->Text);
}

}  // namespace parlor
