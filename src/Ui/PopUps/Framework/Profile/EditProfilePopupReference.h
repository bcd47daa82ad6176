/*
 * Opens the edit popup in one call; its parameter is empty, so LoadAndOpen builds one and callers
 * pass nothing.
 */
#pragma once

#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/Profile/EditProfilePopup.h"

namespace parlor {

class EditProfilePopupReference : public FrameworkPopupReference<EditProfilePopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen() const { return OpenWith(Param{}); }
};

}  // namespace parlor
