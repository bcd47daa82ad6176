/*
 * Registers the out-of-time content, a clock over a pale glow, and returns the record that ties it
 * to this game and that one fail reason.
 */
#include "Game/Minigames/CaptureCat/Views/CtcPopUpContent.h"

#include "Ui/Components/PlayOnPopUpContentWidget.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"

namespace parlor::capturecat {

MiniGamePopUpContent CtcPopUpContent::Register(engine::TemplateRegistry& templates) {
    templates.Register(OutOfTimeContent, [](engine::GameObject& root) {
        root.EnsureRectTransform()->SetSizeDelta({700, 340});
        root.AddComponent<PlayOnPopUpContentWidget>();
        // The glow is 320 across and the clock 280, which leaves a rim of 20 on each side.
        PopUpLayout::Picture(root, "Glow", "circle", {0, 0}, {320, 320}, {0.75f, 0.9f, 1, 0.35f});
        PopUpLayout::Picture(root, "Clock", "booster_extra_time", {0, 0}, {280, 280}, engine::Color::White());
    });
    return {MiniGameType::CaptureCat, {{MiniGameType::CaptureCat, MiniGameFailReason::OutOfTime, OutOfTimeContent, "Extra time"}}};
}

}  // namespace parlor::capturecat
