/*
 * Passes each sound request on to the audio view, which holds the clips and picks among them. The
 * view is looked up through its reference on every call, so a request without a view is silently
 * dropped and callers need no check of their own. Init has to come before the first sound, because
 * it gives the view the audio service that it plays through.
 */
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioPresenter.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioView.h"
#include "Services/AudioService/IAudioService.h"

namespace parlor::liquidsort {

LiquidSortAudioPresenter::LiquidSortAudioPresenter(LiquidSortAudioView* view) : _liquidSortAudioView(view) {}

void LiquidSortAudioPresenter::Init(ContextBase& context) {
    ManagerBase::Init(context);
    // The service is fetched only when there is a view to receive it.
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->SetServices(context.GetService<IAudioService>());
}

void LiquidSortAudioPresenter::PlayBottleUpSfx() {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayBottleUpSfx();
}
void LiquidSortAudioPresenter::PlayBottleDownSfx() {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayBottleDownSfx();
}
// The amount goes through unchanged; the view turns it into a short, mid or long pour or into
// silence.
void LiquidSortAudioPresenter::PlayPourSfx(int unitsPoured) {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayPourSfx(unitsPoured);
}
void LiquidSortAudioPresenter::PlayBottleFilledSfx() {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayBottleFilledSfx();
}
void LiquidSortAudioPresenter::PlayCorkSfx() {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayCorkSfx();
}
void LiquidSortAudioPresenter::PlayContainerCloakRemoveSfx() {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayContainerCloakRemoveSfx();
}
void LiquidSortAudioPresenter::PlayFreezeShatterSfx() {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayFreezeShatterSfx();
}
void LiquidSortAudioPresenter::PlayNewColorRevealSfx() {
    if (LiquidSortAudioView* view = _liquidSortAudioView.Get()) view->PlayNewColorRevealSfx();
}

}  // namespace parlor::liquidsort
