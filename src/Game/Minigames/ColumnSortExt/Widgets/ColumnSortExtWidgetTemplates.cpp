/*
 * Registers a builder for each template key of this game's board pieces. Each builder first lets
 * column sort build its object with the views on it, then adds the widget that feeds those views
 * their parameters. The widgets look for their view on their own object, so a widget and its view
 * have to share one.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/ColumnSortExtWidgetTemplates.h"

#include "Game/Minigames/ColumnSort/Views/ColumnSortViewTemplates.h"
#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "Game/Minigames/ColumnSortExt/Widgets/GlassWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/PlatformWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/VeilWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodHiddenItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodHintItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace parlor::columnsortext {

// The keys are also the default values in RodItemPrefabsConfig, so a renamed or unregistered key
// has to be kept in step there.
void ColumnSortExtWidgetTemplates::Register(engine::TemplateRegistry& templates) {
    using columnsort::ColumnSortViewTemplates;
    templates.Register(Rod, [](engine::GameObject& root) {
        // BuildRod has to run first: the lines below use the RodView it creates, and its glass and
        // veil views, without null checks.
        ColumnSortViewTemplates::BuildRod(root);
        // The rod's pieces, veil and hint come from this game's kinds, not column sort's catalogue.
        auto* rod = root.GetComponent<columnsort::RodView>();
        rod->cfg.reset();
        // The glass and veil widgets go on the objects of their views rather than on the root,
        // because GlassWidget::View searches only its own object.
        rod->glassView->GetGameObject().AddComponent<GlassWidget>();
        rod->veilView->GetGameObject().AddComponent<VeilWidget>();
        root.AddComponent<RodWidget>();
    });
    templates.Register(Item, [](engine::GameObject& root) {
        ColumnSortViewTemplates::BuildItem(root);
        root.AddComponent<RodItemWidget>();
    });
    templates.Register(HiddenItem, [](engine::GameObject& root) {
        ColumnSortViewTemplates::BuildHiddenItem(root);
        root.AddComponent<RodHiddenItemWidget>();
    });
    templates.Register(Platform, [](engine::GameObject& root) {
        ColumnSortViewTemplates::BuildPlatform(root);
        root.AddComponent<PlatformWidget>();
    });
    templates.Register(HintItem, [](engine::GameObject& root) {
        ColumnSortViewTemplates::BuildHintItem(root);
        root.AddComponent<RodHintItemWidget>();
    });
}

}  // namespace parlor::columnsortext
