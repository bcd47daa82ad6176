/*
 * Builds the board's entrance, in which bottles slide in along x from a shifted start to their
 * resting places. The bottles are moved and the rows activated at once, while the returned
 * sequence holds the timed moves and animation switches. The resting places are derived from the
 * shifted positions, so the bottles must stand at rest when Build is called; a second call before
 * the moves have run would end them 2 * w too far along x.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortBoardEntrance.h"

#include <cstddef>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortPlatformWidget.h"
#include "Utilities/AnimationFrameUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace parlor::liquidsort {

engine::Sequence LiquidSortBoardEntrance::Build(LiquidSortGameWidget& board) {
    LiquidSortCameraGameWidget* camera = board._cameraWidget.Get();
    // The shift scales with the camera's size and aspect ratio; without a camera widget w is 5 and
    // the bottles start 10 units away.
    const float w = camera ? camera->CameraSize() * camera->CameraAspectRatio() : 5.0f;
    for (const auto& rowRef : board.PlatformWidgets())
        if (LiquidSortPlatformWidget* row = rowRef.Get())
            for (const auto& bottleRef : row->Bottles())
                if (LiquidSortBottleWidget* bottle = bottleRef.Get()) {
                    engine::Transform& t = bottle->GetTransform();
                    const engine::Vector3 p = t.Position();
                    t.SetPosition({p.x + 2 * w, p.y, p.z});
                }
    // Rows are activated only after every bottle has been shifted, so a row that was inactive does
    // not first show its bottles at their resting places.
    for (const auto& rowRef : board.PlatformWidgets())
        if (LiquidSortPlatformWidget* row = rowRef.Get()) row->GetGameObject().SetActive(true);

    engine::Sequence entrance = engine::Tweens::Sequence();
    const WaveOverrides overrides{board._maxAmplitude, board._waveAmplitudeRatio};
    for (const auto& rowRef : board.PlatformWidgets()) {
        LiquidSortPlatformWidget* row = rowRef.Get();
        if (!row) continue;
        for (std::size_t j = 0; j < row->Bottles().size(); ++j) {
            LiquidSortBottleWidget* bottle = row->Bottles()[j].Get();
            if (!bottle) continue;
            // The callbacks run later, so they keep this reference and look the bottle up again,
            // doing nothing when it is gone.
            engine::Ref<LiquidSortBottleWidget> ref = bottle;
            // The delay depends on the place within the row alone: bottles with the same index
            // start together in all rows, and a missing bottle still leaves its gap in the timing.
            const float at = AnimationFrameUtils::FramesToSeconds(static_cast<int>(j) * LiquidSortGameWidget::EntranceStaggerFrames);
            entrance.InsertCallback(at, [ref, overrides] {
                if (LiquidSortBottleWidget* b = ref.Get()) {
                    b->ToggleAppearingAnimation(true);
                    b->ApplyWaveOverrides(overrides);
                }
            });
            engine::Transform& t = bottle->GetTransform();
            // Undoes the shift made above to get the resting x: with w = 5, a bottle resting at 1
            // was moved to 11 and now gets 11 - 10 = 1 as its goal.
            const float x = t.Position().x - 2 * w;
            entrance.Insert(at, engine::Tweens::To([&t] { return t.Position().x; },
                                                   [&t](float value) {
                                                       const engine::Vector3 p = t.Position();
                                                       // Only x is driven; y and z are read again at each
                                                       // step, so changes made to them during the slide are
                                                       // kept.
                                                       t.SetPosition({value, p.y, p.z});
                                                   },
                                                   x, AnimationFrameUtils::FramesToSeconds(LiquidSortGameWidget::EntranceMoveFrames))
                                        .SetEase(engine::Ease::OutCubic)
                                        .SetLink(bottle->GetGameObject())
                                        .OnComplete([ref] {
                                            // This waits for the end of the slide: the appearing
                                            // state and wave overrides set at its start are taken
                                            // back, and the controller updates its original
                                            // position only once the bottle has arrived.
                                            if (LiquidSortBottleWidget* b = ref.Get()) {
                                                b->ToggleAppearingAnimation(false);
                                                b->ClearWaveOverrides();
                                                if (BottleController* controller = b->Controller()) controller->UpdateOriginalPosition();
                                            }
                                        }));
        }
    }
    entrance.SetLink(board.GetGameObject());
    return entrance;
}

}  // namespace parlor::liquidsort
