/*
 * Typed reference that opens the simulated ad popup, packing the real-ad callback and the ads
 * service into its Param; either may be empty, as the popup checks both before use.
 */
#pragma once

#include <functional>
#include <utility>

#include "Ui/PopUps/Framework/Debug/AdPlayingDebugPopup.h"
#include "Ui/PopUps/Framework/FrameworkPopupReference.h"

namespace parlor {

class AdPlayingDebugPopupReference : public FrameworkPopupReference<AdPlayingDebugPopup> {
public:
    using FrameworkPopupReference::FrameworkPopupReference;
    engine::Task<Handle> LoadAndOpen(std::function<void()> showRealAd, AdsService* adsService) const {
        return OpenWith(Param{std::move(showRealAd), adsService});
    }
};

}  // namespace parlor
