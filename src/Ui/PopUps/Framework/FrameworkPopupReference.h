#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Services/LocatorService/ServiceLocator.h"
#include "Services/Popup/PopupService.h"
#include "Vantor/VTPrefabReference.h"
#include "engine/async/Task.h"

namespace parlor {

// A framework popup's template reference. Opening goes through the global popup service, which
// prepares the popup with its Param already in place; the reference keeps no state, so two opens
// make two popups.
template <class TPopup>
class FrameworkPopupReference : public VTPrefabReference<TPopup> {
public:
    using Param = typename TPopup::Param;
    using Result = typename TPopup::Result;
    using Handle = std::shared_ptr<IPopupHandle<Result>>;

    FrameworkPopupReference() = default;
    explicit FrameworkPopupReference(SerializableGuid uuid) : VTPrefabReference<TPopup>(std::move(uuid)) {}

protected:
    // Fails when the template is missing or the popup fails to prepare.
    engine::Task<Handle> OpenWith(Param param) const {
        PopupService& popups = ServiceLocator::Global().Get<PopupService>();
        // Named first: g++ 12 mishandles temporaries in an awaited call's arguments.
        VTPrefabReference<TPopup> reference = *this;
        std::function<engine::Task<void>(TPopup&)> setup = [param = std::move(param)](TPopup& popup) {
            popup.SetParams(std::make_shared<Param>(param));
            return engine::Task<void>::CompletedTask();
        };
        engine::Task<Handle> open = popups.Open<TPopup>(std::move(reference), std::move(setup));
        co_return co_await open;
    }
};

}  // namespace parlor
