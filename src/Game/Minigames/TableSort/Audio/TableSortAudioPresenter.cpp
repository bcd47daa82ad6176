/*
 * Forwards sound requests from the game to the audio view, so callers need only the presenter or
 * one of its interfaces. Each method asks the reference for the view again and does nothing when
 * it is null, so a scene without the view stays silent. Init gives the view its audio service and
 * has to come before the first sound.
 */
#include "Game/Minigames/TableSort/Audio/TableSortAudioPresenter.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioView.h"
#include "Services/AudioService/IAudioService.h"

namespace parlor::tablesort {

TableSortAudioPresenter::TableSortAudioPresenter(TableSortAudioView* view) : _tableSortAudioView(view) {}

void TableSortAudioPresenter::Init(ContextBase& context) {
    ManagerBase::Init(context);
    if (TableSortAudioView* view = _tableSortAudioView.Get()) view->SetServices(context.GetService<IAudioService>());
}

void TableSortAudioPresenter::PlayMoveSfx() {
    if (TableSortAudioView* view = _tableSortAudioView.Get()) view->PlayMoveSfx();
}
void TableSortAudioPresenter::PlayShakeWrongSfx() {
    if (TableSortAudioView* view = _tableSortAudioView.Get()) view->PlayShakeWrongSfx();
}
// The final match sounds like the others, so the flag is dropped here and the view never sees it.
void TableSortAudioPresenter::PlayMatchSfx(bool /*isFinalMatch*/) {
    if (TableSortAudioView* view = _tableSortAudioView.Get()) view->PlayMatchSfx();
}
void TableSortAudioPresenter::PlayTrayClearSfx() {
    if (TableSortAudioView* view = _tableSortAudioView.Get()) view->PlayTrayClearSfx();
}
void TableSortAudioPresenter::PlayBoxExplosionSfx() {
    if (TableSortAudioView* view = _tableSortAudioView.Get()) view->PlayBoxExplosionSfx();
}
void TableSortAudioPresenter::PlayDispenserSfx() {
    if (TableSortAudioView* view = _tableSortAudioView.Get()) view->PlayDispenserSfx();
}

}  // namespace parlor::tablesort
