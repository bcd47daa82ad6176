/*
 * Draws a rod on its base beside a plus sign as popup content, and returns the record that ties
 * this content to running out of attempts.
 */
#include "Game/Minigames/ColumnSort/Views/ColumnSortPopUpContent.h"

#include "Ui/Components/PlayOnPopUpContentWidget.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor::columnsort {

// The plus is two bars with the same centre (110, 0), one 110 by 30 and one 30 by 110. The base
// sits at y -150, the lower end of the 300-high rod, so resizing the rod means moving the base
// too.
MiniGamePopUpContent ColumnSortPopUpContent::Register(engine::TemplateRegistry& templates) {
    templates.Register(PlayOnContent, [](engine::GameObject& root) {
        root.EnsureRectTransform()->SetSizeDelta({700, 340});
        root.AddComponent<PlayOnPopUpContentWidget>();
        // Sliced, so the rounded corners keep their size on the long rod and the thin bars.
        for (engine::Image* part : {PopUpLayout::Picture(root, "Rod", "rounded_rect", {-60, 0}, {70, 300}, {0.55f, 0.4f, 0.3f, 1}),
                                    PopUpLayout::Picture(root, "Base", "rounded_rect", {-60, -150}, {160, 30}, {0.45f, 0.32f, 0.25f, 1}),
                                    PopUpLayout::Picture(root, "PlusBar", "rounded_rect", {110, 0}, {110, 30}, {0.3f, 0.7f, 0.35f, 1}),
                                    PopUpLayout::Picture(root, "PlusPost", "rounded_rect", {110, 0}, {30, 110}, {0.3f, 0.7f, 0.35f, 1})})
            part->SetType(engine::ImageMode::Sliced);
    });
    return {MiniGameType::ColumnSort, {{MiniGameType::ColumnSort, MiniGameFailReason::OutOfAttempts, PlayOnContent, "+1 rod"}}};
}

}  // namespace parlor::columnsort
