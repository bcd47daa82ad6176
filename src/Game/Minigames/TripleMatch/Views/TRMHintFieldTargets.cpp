/*
 * Resolves a hint member to the object to pulse and a callback that switches its outline. Find
 * asks the field, then the tray, and hands the widget it gets to TargetOf; a member found in
 * neither gives nullopt. Both widgets are read through refs on each call, so a missing one is
 * skipped.
 */
#include "Game/Minigames/TripleMatch/Views/TRMHintFieldTargets.h"

#include "Game/Minigames/TripleMatch/Views/ITRMFieldItem.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "engine/world/MeshRenderer2D.h"

namespace parlor::triplematch {

TRMHintFieldTargets::TRMHintFieldTargets(TRMGameFieldWidget* field, TRMTrayWidget* tray) : _field(field), _tray(tray) {}

std::optional<TRMHintTarget> TRMHintFieldTargets::Find(const GameItemModel& member) const {
    if (TRMGameFieldWidget* field = _field.Get()) {
        TRMGameFieldItemWidget* item = nullptr;
        if (field->TryGetWidgetByModel(&member, item) && item) return TargetOf(*item);
    }
    if (TRMTrayWidget* tray = _tray.Get()) {
        ITRMFieldItem* waiting = nullptr;
        if (tray->TryGetWidgetByModel(&member, waiting) && waiting) {
            // The tray holds the field's own item widgets.
            if (auto* item = dynamic_cast<TRMGameFieldItemWidget*>(waiting)) return TargetOf(*item);
            // A tray item of another type can still pulse, but its outline callback stays empty.
            return TRMHintTarget{engine::Ref<engine::GameObject>(&waiting->ItemObject()), {}};
        }
    }
    return std::nullopt;
}

// Without a renderer the widget's own object is pulsed. The callback holds a ref, not the
// reference passed in, because it may run after the item is gone and must then do nothing.
TRMHintTarget TRMHintFieldTargets::TargetOf(TRMGameFieldItemWidget& item) {
    engine::GameObject* visual = item.Renderer() ? &item.Renderer()->GetGameObject() : &item.GetGameObject();
    engine::Ref<TRMGameFieldItemWidget> owner(&item);
    return TRMHintTarget{engine::Ref<engine::GameObject>(visual), [owner](bool on) {
                             if (TRMGameFieldItemWidget* alive = owner.Get()) alive->SetHintHighlight(on);
                         }};
}

}  // namespace parlor::triplematch
