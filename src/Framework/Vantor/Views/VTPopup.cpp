/*
 * Holds the non-template part of VTPopup, so that the template needs only forward declarations of
 * the services. Init stores the resolved services, opening reads the clock and plays the animator,
 * and closing or early destruction takes the handle off the popup service.
 */
#include "Framework/Vantor/Views/VTPopup.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/DateService/IDateService.h"
#include "Services/Popup/PopupService.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "engine/core/GameObject.h"

namespace parlor::detail {

bool PlayPopupAnimation(engine::GameObject& object, bool opening, std::function<void()> onEnd) {
    auto* animator = object.GetComponent<ScreenAnimator>();
    // Open and Close take false as the cue to run their finishing step themselves.
    if (!animator) return false;
    animator->Animate(std::nullopt, opening, std::nullopt, std::move(onEnd), false);
    return true;
}

engine::Canvas& PopupCanvas(engine::Canvas* canvas, engine::GameObject& object) {
    if (canvas) return *canvas;
    if (auto* own = object.GetComponent<engine::Canvas>()) return *own;
    throw std::logic_error("[VTPopup] The popup '" + object.Name() + "' has no canvas");
}

void RemoveFromPopupService(const engine::Ref<PopupService>& service, const IPopupHandle<>& handle) {
    // An empty reference is skipped, as for a popup destroyed before Init resolved the service.
    if (PopupService* popupService = service.Get()) popupService->RemovePopupHandle(handle);
}

VTTimestamp PopupClockNow(const IDateService* dateService) {
    // Without a clock the open time becomes VTTimestamp::Zero.
    return dateService ? VTTimestamp(dateService->UtcNow()) : VTTimestamp::Zero;
}

engine::Ref<PopupService> ResolvePopupService(ContextBase& context) { return &context.GetService<PopupService>(); }

IDateService* ResolveDateService(ContextBase& context) { return &context.GetService<IDateService>(); }

}  // namespace parlor::detail
