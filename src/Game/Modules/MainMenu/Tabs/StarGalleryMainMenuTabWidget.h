#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace parlor {

class UiButton;

// The Star gallery tab's page: the gallery's track (a child of its template) and a help button.
class StarGalleryMainMenuTabWidget : public VTWidget<VoidType> {
public:
    static constexpr const char* HelpButtonId = "StarGalleryTab.Help";

    // Set by the object template.
    void SetHelpButton(UiButton* helpButton);
    void Setup();
    void OnHelpButtonClicked();

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    engine::Ref<UiButton> _helpButton;
};

}  // namespace parlor
