#pragma once

#include <memory>

#include "Services/Popup/IPopupHandle.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"

namespace parlor {

class ContextBase;

using RewardPopupHandle = std::shared_ptr<IPopupHandle<VoidType>>;

// The reward popups not built yet, as the level flow and the menu open them: each opens a stand-in
// on the screen stack; the handle closes when the stand-in has. Opening fails when the screen
// stack refuses the popup.

struct EditProfilePopupReference {
    engine::Task<RewardPopupHandle> LoadAndOpen(ContextBase& context) const;
};

}  // namespace parlor
