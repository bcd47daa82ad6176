/*
 * Forwards sound requests to the view, which chooses and plays the clip; the only state added here
 * is the reference to that view. Init hands the view its audio service, so it belongs before the
 * first request. The reference is read anew on each call, and when it yields null the request is
 * dropped without a sound or an error.
 */
#include "Game/Minigames/TileSort/Audio/TileSortAudioPresenter.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TileSort/Audio/TileSortAudioView.h"
#include "Services/AudioService/IAudioService.h"

namespace parlor::tilesort {

TileSortAudioPresenter::TileSortAudioPresenter(TileSortAudioView* view) : _view(view) {}

void TileSortAudioPresenter::Init(ContextBase& context) {
    ManagerBase::Init(context);
    if (TileSortAudioView* view = _view.Get()) view->SetServices(context.GetService<IAudioService>());
}

void TileSortAudioPresenter::PlayMoveSfx() {
    if (TileSortAudioView* view = _view.Get()) view->PlayMoveSfx();
}
void TileSortAudioPresenter::PlayShakeWrongSfx() {
    if (TileSortAudioView* view = _view.Get()) view->PlayShakeWrongSfx();
}
void TileSortAudioPresenter::PlayMatchSfx(bool isFinalMatch) {
    if (TileSortAudioView* view = _view.Get()) view->PlayMatchSfx(isFinalMatch);
}
void TileSortAudioPresenter::PlayTrayClearSfx() {
    if (TileSortAudioView* view = _view.Get()) view->PlayTrayClearSfx();
}
void TileSortAudioPresenter::PlayTileJumpSfx() {
    if (TileSortAudioView* view = _view.Get()) view->PlayTileJumpSfx();
}
void TileSortAudioPresenter::PlayLostGameSfx() {
    if (TileSortAudioView* view = _view.Get()) view->PlayLostGameSfx();
}

}  // namespace parlor::tilesort
