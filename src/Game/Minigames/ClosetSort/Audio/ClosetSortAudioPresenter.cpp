/*
 * Passes each sound request on to the audio view. The view is looked up again on every call and a
 * null result is skipped, so callers need not check whether it is still there.
 */
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"
#include "Services/AudioService/IAudioService.h"

namespace parlor::closetsort {

ClosetSortAudioPresenter::ClosetSortAudioPresenter(ClosetSortAudioView* view) : _view(view) {}

void ClosetSortAudioPresenter::Init(ContextBase& context) {
    ManagerBase::Init(context);
    // This is where the view gets its audio service; a view without one drops play requests. If
    // the view is missing at this moment, the service is not handed over later by this class.
    if (ClosetSortAudioView* view = _view.Get()) view->SetServices(context.GetService<IAudioService>());
}

void ClosetSortAudioPresenter::PlayCookieClickSfx() {
    if (ClosetSortAudioView* view = _view.Get()) view->PlayCookieClickSfx();
}
void ClosetSortAudioPresenter::PlayCookieSwapSfx() {
    if (ClosetSortAudioView* view = _view.Get()) view->PlayCookieSwapSfx();
}
void ClosetSortAudioPresenter::PlayCookieWrongSelectionSfx() {
    if (ClosetSortAudioView* view = _view.Get()) view->PlayCookieWrongSelectionSfx();
}
void ClosetSortAudioPresenter::PlayCookieFallShelfSfx() {
    if (ClosetSortAudioView* view = _view.Get()) view->PlayCookieFallShelfSfx();
}
void ClosetSortAudioPresenter::PlayCookieMoveToEmptyShelfSfx() {
    if (ClosetSortAudioView* view = _view.Get()) view->PlayCookieMoveToEmptyShelfSfx();
}
void ClosetSortAudioPresenter::PlayCookieMatchSfx() {
    if (ClosetSortAudioView* view = _view.Get()) view->PlayCookieMatchSfx();
}

}  // namespace parlor::closetsort
