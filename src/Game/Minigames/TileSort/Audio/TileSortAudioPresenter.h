/*
 * Declares the object that stands between the game's sound requests and the view that plays them.
 * One instance answers both sound interfaces, so the tiles and the tray need not know the view,
 * which is only forward-declared here.
 */
#pragma once

#include "Game/Core/ManagerBase.h"
#include "Game/Minigames/Common/IBoardItemAudio.h"
#include "Game/Minigames/TileSort/Audio/ITileMatchAudio.h"
#include "engine/core/Ref.h"

namespace parlor::tilesort {

class TileSortAudioView;

// The scene's tile-sort sounds as the tiles and the tray ask for them.
class TileSortAudioPresenter final : public ManagerBase, public ITileMatchAudio, public IBoardItemAudio {
public:
    explicit TileSortAudioPresenter(TileSortAudioView* view);
    void Init(ContextBase& context) override;

    void PlayMoveSfx() override;
    void PlayShakeWrongSfx() override;
    void PlayMatchSfx(bool isFinalMatch = false) override;
    void PlayTrayClearSfx() override;
    void PlayTileJumpSfx() override;
    void PlayLostGameSfx();

private:
    engine::Ref<TileSortAudioView> _view;
};

}  // namespace parlor::tilesort
