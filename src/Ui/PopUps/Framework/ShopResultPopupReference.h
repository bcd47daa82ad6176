/*
 * Opens the purchase result popup in one call; its parameter is empty, so LoadAndOpen builds one
 * and callers pass nothing.
 */
#pragma once

#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/ShopResultPopup.h"

namespace parlor {

class ShopResultPopupReference : public FrameworkPopupReference<ShopResultPopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen() const { return OpenWith(Param{}); }
};

}  // namespace parlor
