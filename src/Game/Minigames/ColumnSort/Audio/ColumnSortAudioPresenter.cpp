/*
 * Passes sound requests on to the scene's audio view. The view is looked up through its reference
 * on every call, and when there is none the request is silently dropped, so callers need no check
 * of their own. Init must run before the first sound, because it gives the view the audio service
 * it plays through.
 */
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioPresenter.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioView.h"
#include "Services/AudioService/IAudioService.h"

namespace parlor::columnsort {

ColumnSortAudioPresenter::ColumnSortAudioPresenter(ColumnSortAudioView* view) : _columnSortAudioView(view) {}

void ColumnSortAudioPresenter::Init(ContextBase& context) {
    ManagerBase::Init(context);
    // With no view the audio service is not even asked for.
    if (ColumnSortAudioView* view = _columnSortAudioView.Get()) view->SetServices(context.GetService<IAudioService>());
}

void ColumnSortAudioPresenter::PlayContainerCloakRemoveSfx() {
    if (ColumnSortAudioView* view = _columnSortAudioView.Get()) view->PlayContainerCloakRemoveSfx();
}
void ColumnSortAudioPresenter::PlayNewColorRevealSfx() {
    if (ColumnSortAudioView* view = _columnSortAudioView.Get()) view->PlayNewColorRevealSfx();
}
void ColumnSortAudioPresenter::PlayContainerFullSfx() {
    if (ColumnSortAudioView* view = _columnSortAudioView.Get()) view->PlayContainerFullSfx();
}
void ColumnSortAudioPresenter::PlayContainerSelectSfx() {
    if (ColumnSortAudioView* view = _columnSortAudioView.Get()) view->PlayContainerSelectSfx();
}
void ColumnSortAudioPresenter::PlayDonutMoveContainerSfx() {
    if (ColumnSortAudioView* view = _columnSortAudioView.Get()) view->PlayDonutMoveContainerSfx();
}

}  // namespace parlor::columnsort
