#pragma once

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"

namespace parlor::closetsort {

class ClosetSortAudioView;

// The scene service the board, shelf and cell views play closet sort's sounds through.
class ClosetSortAudioPresenter : public ManagerBase {
public:
    explicit ClosetSortAudioPresenter(ClosetSortAudioView* view);

    // Hands the audio service to the view.
    void Init(ContextBase& context) override;

    void PlayCookieClickSfx();
    void PlayCookieSwapSfx();
    void PlayCookieWrongSelectionSfx();
    void PlayCookieFallShelfSfx();
    void PlayCookieMoveToEmptyShelfSfx();
    void PlayCookieMatchSfx();

private:
    engine::Ref<ClosetSortAudioView> _view;
};

}  // namespace parlor::closetsort
