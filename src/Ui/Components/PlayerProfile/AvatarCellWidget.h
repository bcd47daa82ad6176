#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Signal.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace parlor {

class ResourceConfig;
class UiButton;

struct AvatarCellWidgetParam {
    const ResourceConfig* Avatar = nullptr;
    bool Owned = false;
    bool Selected = false;
    bool Saved = false;
};

// One avatar of the avatar picker: its picture, the selection ring, the saved check, and a lock
// over one the player does not own (which cannot be clicked).
class AvatarCellWidget : public VTWidget<AvatarCellWidgetParam> {
public:
    using Param = AvatarCellWidgetParam;

    struct Views {
        engine::Ref<engine::Image> Icon;
        engine::Ref<UiButton> Button;
        engine::Ref<engine::GameObject> SelectionRing;
        engine::Ref<engine::GameObject> SavedCheck;
        engine::Ref<engine::GameObject> LockedOverlay;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(const ResourceConfig* avatar, bool owned, bool selected, bool saved);
    engine::Task<void> Prepare() override;
    void Dispose() override;

    // Raised with the cell when its button is clicked.
    engine::Signal<AvatarCellWidget&>& Clicked() { return _clicked; }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    Views _views;
    engine::Signal<AvatarCellWidget&> _clicked;
    int _buttonListener = -1;
};

}  // namespace parlor
