#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace parlor {

class StarGalleryDataProvider;

// The number of stars the player has collected.
class StarJourneyWidget : public VTWidget<VoidType> {
public:
    // Set by the object template.
    void SetViews(engine::Text* starCountText) { _starCountText = starCountText; }
    engine::Text* StarCountText() const { return _starCountText.Get(); }

    void Setup();
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    engine::Ref<engine::Text> _starCountText;
    StarGalleryDataProvider* _starGalleryDataProvider = nullptr;
};

}  // namespace parlor
