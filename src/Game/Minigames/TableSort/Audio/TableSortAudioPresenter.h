#pragma once

#include "Game/Core/ManagerBase.h"
#include "Game/Minigames/Common/IBoardItemAudio.h"
#include "Game/Minigames/Common/IMatchAudio.h"
#include "engine/core/Ref.h"

namespace parlor::tablesort {

class TableSortAudioView;

// The scene service the table-sort views play their sounds through; every call goes to the view.
class TableSortAudioPresenter : public ManagerBase, public IMatchAudio, public IBoardItemAudio {
public:
    explicit TableSortAudioPresenter(TableSortAudioView* view);

    // Hands the audio service to the view.
    void Init(ContextBase& context) override;

    void PlayMoveSfx() override;
    void PlayShakeWrongSfx() override;
    void PlayMatchSfx(bool isFinalMatch) override;
    void PlayTrayClearSfx() override;
    void PlayBoxExplosionSfx();
    void PlayDispenserSfx();

private:
    engine::Ref<TableSortAudioView> _tableSortAudioView;
};

}  // namespace parlor::tablesort
