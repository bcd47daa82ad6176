#pragma once

#include <string>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class UiButton;

// Explains a feature on pages that its template holds. The close button and the dimmed area
// around the panel both close it.
class HelpPopup : public VTPopup<VoidType, VoidType> {
public:
    using Param = VoidType;
    using Result = VoidType;
    static constexpr const char* ScreenIdText = "HelpPopup";

    struct Views {
        engine::Ref<UiButton> CloseButton;
        engine::Ref<UiButton> BackgroundCloseButton;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    // The mastery, star-gallery and generic help templates.
    static void RegisterTemplates(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override { return engine::Task<void>::CompletedTask(); }

private:
    void CloseOnce();

    Views _views;
    bool _isClosing = false;
};

}  // namespace parlor
