/*
 * Opens the name popup with the name to start from and the callback for the confirmed one; both
 * are taken by value and moved into the parameter.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/Profile/ChangeNamePopup.h"

namespace parlor {

class ChangeNamePopupReference : public FrameworkPopupReference<ChangeNamePopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen(std::string currentName, std::function<void(const std::string&)> onNameConfirmed) const {
        return OpenWith(Param{std::move(currentName), std::move(onNameConfirmed)});
    }
};

}  // namespace parlor
