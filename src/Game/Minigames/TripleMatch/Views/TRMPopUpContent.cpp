/*
 * Registers the template for the out-of-time popup content and returns the entry that ties it to
 * triple match and that fail reason.
 */
#include "Game/Minigames/TripleMatch/Views/TRMPopUpContent.h"

#include "Ui/Components/PlayOnPopUpContentWidget.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"

namespace parlor::triplematch {

MiniGamePopUpContent TRMPopUpContent::Register(engine::TemplateRegistry& templates) {
    templates.Register(OutOfTimeContent, [](engine::GameObject& root) {
        root.EnsureRectTransform()->SetSizeDelta({700, 340});
        root.AddComponent<PlayOnPopUpContentWidget>();
        PopUpLayout::Picture(root, "Glow", "circle", {0, 0}, {320, 320}, {1, 0.95f, 0.7f, 0.35f});
        PopUpLayout::Picture(root, "Clock", "booster_extra_time", {0, 0}, {280, 280}, engine::Color::White());
    });
    // The entry names the template by the same constant it was registered under; the two must stay
    // equal for the popup to find its content.
    return {MiniGameType::TripleMatch, {{MiniGameType::TripleMatch, MiniGameFailReason::OutOfTime, OutOfTimeContent, "Extra time"}}};
}

}  // namespace parlor::triplematch
