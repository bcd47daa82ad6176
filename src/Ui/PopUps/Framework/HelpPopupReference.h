#pragma once

#include "Ui/PopUps/Framework/FrameworkPopupReference.h"
#include "Ui/PopUps/Framework/HelpPopup.h"

namespace parlor {

// One reference class for every help template; they differ only in their pages.
class HelpPopupReference : public FrameworkPopupReference<HelpPopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen() const { return OpenWith(Param{}); }
};

}  // namespace parlor
