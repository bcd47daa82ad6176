#pragma once

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"

namespace parlor::columnsort {

class ColumnSortAudioView;

// The scene service the board and piece views play column sort's sounds through.
class ColumnSortAudioPresenter : public ManagerBase {
public:
    explicit ColumnSortAudioPresenter(ColumnSortAudioView* view);

    // Hands the audio service to the view.
    void Init(ContextBase& context) override;

    void PlayContainerCloakRemoveSfx();
    void PlayNewColorRevealSfx();
    void PlayContainerFullSfx();
    void PlayContainerSelectSfx();
    void PlayDonutMoveContainerSfx();

private:
    engine::Ref<ColumnSortAudioView> _columnSortAudioView;
};

}  // namespace parlor::columnsort
