/*
 * Builds the object trees for the star gallery track and for the foot of its tube, and registers
 * both builders by name. The content builder stacks three full-size lists, lays a transparent
 * shield over them for input, adds the indicator, and passes all of it to the content widget as
 * its views. The widget refers to cell templates by name, the tube foot among them, so those names
 * must be registered before its lists ask for cells.
 */
#include "Ui/Components/StarGallery/StarGalleryContentTemplates.h"

#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/StarGallery/MultiScrollViewInputShield.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace parlor {

namespace {

using engine::GameObject;
using T = StarGalleryContentTemplates;

// A vertical recycling list filling the content; taps and drags reach it only through the shield.
engine::RecyclingScrollList* List(GameObject& root, const char* name) {
    // The viewport carries the mask, the scroll rect and the recycling list together; BuildContent
    // relies on this when it fetches the ScrollRect from the list's own object.
    GameObject* viewport = root.CreateChild(name);
    viewport->EnsureRectTransform()->StretchToParent();
    viewport->AddComponent<engine::RectMask>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    GameObject* content = viewport->CreateChild("Content");
    scroll->SetContent(content->EnsureRectTransform());
    auto* list = viewport->AddComponent<engine::RecyclingScrollList>();
    list->SetDirection(engine::RecyclingScrollList::Direction::Vertical);
    return list;
}

void BuildContent(GameObject& root) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    // With both anchors on one point the size delta is the full size, here 1000 by 1500.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({T::Width, T::Height});
    auto* widget = root.AddComponent<StarGalleryContentWidget>();
    StarGalleryContentWidget::Views views;
    // Both cell kinds share one height, 300, which puts the line offset below at 150.
    views.Layout.RewardCellHeight = views.Layout.MinigameUnlockCellHeight = T::CellHeight;
    // A cell's threshold is level with its middle.
    views.Layout.RewardLineOffset = views.Layout.MinigameUnlockLineOffset = T::CellHeight / 2;
    views.Layout.FirstSectionRewardExtraHeight = 60;
    views.Layout.TubeBottomMarginFraction = 0.12f;
    // Reward cells alternate between these two positions by data index: even ones at -240, odd
    // ones at 240.
    views.RewardHorizontalPos1 = -240;
    views.RewardHorizontalPos2 = 240;
    views.BackgroundScrollView = List(root, "Backgrounds");
    views.TubeScrollView = List(root, "Tube");
    views.RewardsScrollView = List(root, "Rewards");
    views.SectionPrefab = MetaWidgetTemplates::StarGallerySection;
    views.PipeSegmentPrefab = MetaWidgetTemplates::StarGalleryPipeSegment;
    views.SectionEntryPrefab = MetaWidgetTemplates::StarGalleryReward;
    views.MinigameUnlockEntryPrefab = MetaWidgetTemplates::StarGalleryUnlockMinigame;
    // A name that is not empty here also makes the widget's BuildLayout reserve the bottom piece
    // of the tube.
    views.TubeStartingPrefab = T::TubeStart;

    // Created after the lists, so it is a later sibling and lies over them.
    GameObject* shieldObject = root.CreateChild("InputShield");
    shieldObject->EnsureRectTransform()->StretchToParent();
    auto* catcher = shieldObject->AddComponent<engine::Image>();
    catcher->SetSprite("white");
    // Alpha 0 keeps the image unseen while it still gives pointer events a target.
    catcher->SetColor({1, 1, 1, 0});
    auto* shield = shieldObject->AddComponent<MultiScrollViewInputShield>();
    shield->SetScrollViews({views.BackgroundScrollView->GetGameObject().GetComponent<engine::ScrollRect>(),
                            views.TubeScrollView->GetGameObject().GetComponent<engine::ScrollRect>(),
                            views.RewardsScrollView->GetGameObject().GetComponent<engine::ScrollRect>()});

    GameObject* indicator = root.GetEngine().Templates().Instantiate(MetaWidgetTemplates::StarGalleryIndicator, &root);
    if (indicator) {
        // Starts hidden; the widget shows it once a tube segment carries the progress line.
        indicator->SetActive(false);
        views.StarGalleryIndicator = indicator->GetComponent<StarGalleryIndicatorWidget>();
    }
    // The views are moved away here, so whatever reads them, like the shield setup above, has to
    // come earlier.
    widget->SetViews(std::move(views));
}

// The round foot the tube rises from.
void BuildTubeStart(GameObject& root) {
    engine::RectTransform* rect = root.EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({70, 180});
    GameObject* stem = PopUpLayout::Box(root, "Stem", {0, 0}, {50, 0});
    engine::RectTransform* stemRect = stem->EnsureRectTransform();
    // Anchored from the middle to the top edge with no extra height, the stem follows the cell: 90
    // high at the default 180, and half of any other height the list gives it.
    stemRect->SetAnchors({0.5f, 0.5f}, {0.5f, 1});
    stemRect->SetSizeDelta({50, 0});
    auto* fill = stem->AddComponent<engine::Image>();
    fill->SetSprite("capsule");
    fill->SetType(engine::ImageMode::Sliced);
    fill->SetColor({0.95f, 0.75f, 0.2f, 1});
    fill->SetRaycastTarget(false);
    // At 110 wide, the foot reaches 20 past each side of the 70 wide root.
    PopUpLayout::Picture(root, "Foot", "circle", {0, 0}, {110, 110}, {0.12f, 0.13f, 0.2f, 0.85f});
    PopUpLayout::Picture(root, "Star", "star", {0, 0}, {70, 70}, {0.95f, 0.75f, 0.2f, 1});
}

}  // namespace

void StarGalleryContentTemplates::Register(engine::TemplateRegistry& templates) {
    templates.Register(Content, BuildContent);
    templates.Register(TubeStart, BuildTubeStart);
}

}  // namespace parlor
