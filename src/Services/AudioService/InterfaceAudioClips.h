#pragma once

#include "Services/AudioService/GlobalAudioService.h"

namespace parlor {

// The interface sounds every screen shares, synthesised when first played through a device;
// the same objects on every call.
class InterfaceAudioClips {
public:
    static constexpr const char* ButtonClickKey = "ui_button_click";
    static constexpr const char* GlowKey = "ui_glow";
    static constexpr const char* CoinsCountUpKey = "ui_coins_count_up";
    static constexpr const char* CoinDepositKey = "ui_coin_deposit";  // "_0", "_1", "_2"
    static constexpr const char* ClaimStarsKey = "ui_claim_stars";
    static constexpr const char* DoublingRewardsKey = "ui_doubling_rewards";

    // Every clip the global audio service plays, none of them empty.
    static GlobalAudioService::Clips All();
};

}  // namespace parlor
