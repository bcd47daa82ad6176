/*
 * Opens the profile page in one call; its parameter is empty, so LoadAndOpen builds one and
 * callers pass nothing.
 */
#pragma once

#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/Profile/PlayerProfilePopup.h"

namespace parlor {

class PlayerProfilePopupReference : public FrameworkPopupReference<PlayerProfilePopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen() const { return OpenWith(Param{}); }
};

}  // namespace parlor
