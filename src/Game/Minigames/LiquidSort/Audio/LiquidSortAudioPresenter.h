#pragma once

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortAudioView;

// The scene service the bottle and veil widgets play liquid sort's sounds through.
class LiquidSortAudioPresenter : public ManagerBase {
public:
    explicit LiquidSortAudioPresenter(LiquidSortAudioView* view);

    // Hands the audio service to the view.
    void Init(ContextBase& context) override;

    void PlayBottleUpSfx();
    void PlayBottleDownSfx();
    void PlayPourSfx(int unitsPoured);
    void PlayBottleFilledSfx();
    void PlayCorkSfx();
    void PlayContainerCloakRemoveSfx();
    void PlayFreezeShatterSfx();
    void PlayNewColorRevealSfx();

private:
    engine::Ref<LiquidSortAudioView> _liquidSortAudioView;
};

}  // namespace parlor::liquidsort
