#pragma once

#include "Ui/PopUps/Framework/Ads/StandInAdPopup.h"
#include "Ui/PopUps/Framework/FrameworkPopupReference.h"

namespace parlor {

class StandInAdPopupReference : public FrameworkPopupReference<StandInAdPopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen() const { return OpenWith(Param{}); }
};

}  // namespace parlor
