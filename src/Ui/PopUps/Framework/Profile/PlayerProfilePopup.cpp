/*
 * Builds the profile page out of separately registered templates, wires its buttons and ties the
 * mastery red dots to the popup's opening and closing. The registered builder adds the component
 * and hands it its views; Init reads those views to subscribe, so they must be set before it runs.
 * The dots are read when opening has finished and cleared when closing starts, so the report sees
 * them before the clear takes them away.
 */
#include "Ui/PopUps/Framework/Profile/PlayerProfilePopup.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/Mastery/MasteryRedDotRules.h"
#include "Game/Modules/RedDot/ClearRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotDataProvider.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayerProfile/EditProfileButtonWidget.h"
#include "Ui/Components/ReferenceFrameFitter.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Places a registered template relative to its parent's centre: {-300, 590} lands 300 units left
// of it and 590 above. A null from Instantiate is passed on, so callers that use the result must
// check it.
engine::GameObject* Part(engine::GameObject& parent, const char* key, engine::Vector2 position) {
    engine::GameObject* part = parent.GetEngine().Templates().Instantiate(key, &parent);
    if (!part) return nullptr;
    if (auto* rect = part->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(position);
    }
    return part;
}

}  // namespace

void PlayerProfilePopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::PlayerProfilePopupAsset, [](engine::GameObject& root) {
        using T = MetaWidgetTemplates;
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<PlayerProfilePopup>();
        Views views;
        FrameworkPopupLayout::Backdrop(root, "Background", "white", {0.2f, 0.22f, 0.33f, 1})->SetRaycastTarget(true);
        // The page runs from the top of the reference frame to its foot; a shorter canvas shrinks it.
        engine::GameObject& page = ReferenceFrameFitter::AddFrame(root, "Page");
        engine::Text* title = PopUpLayout::Label(page, "Title", 72, 830, 600);
        title->SetText("Profile");
        title->SetBold(true);
        title->SetColor(engine::Color::White());
        views.BackButton = PopUpLayout::Button(page, "Back", BackButtonId, "<", {-440, 830}, PopUpLayout::Decline, {120, 120});
        Part(page, T::ActivePlayerProfile, {-300, 590});
        // This is the one part whose widget is kept, because Init has to subscribe to its click;
        // the others are placed and not referred to again here.
        if (engine::GameObject* edit = Part(page, T::EditProfileButton, {170, 640}))
            views.EditProfileButton = edit->GetComponent<EditProfileButtonWidget>();
        Part(page, T::StarJourney, {170, 510});
        Part(page, T::TopGame, {0, 320});
        Part(page, T::YourStats, {0, 130});
        Part(page, T::GameMasteriesSection, {-130, -420});
        Part(page, T::MasteryBadgesSection, {360, -420});
        popup->SetViews(std::move(views));
    });
}

void PlayerProfilePopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    _commandService = &context.GetService<CommandService>();
    _redDots = &context.GetService<RedDotDataProvider>();
    _mastery = &context.GetService<MasteryDataProvider>();
    _analytics = &context.GetService<IAnalyticsService>();
    // Both buttons are optional: a view that was never set, or is gone, is skipped and the rest of
    // the popup still works.
    if (UiButton* back = _views.BackButton.Get())
        SubscribeButton(*back, [this] {
            // The flag is set before Close is called, so a second tap during the closing animation
            // returns here instead of closing twice.
            if (_isClosing) return;
            _isClosing = true;
            Close(VoidType{}, true).Forget();
        });
    // The handler captures nothing and so does not depend on the popup; the connection is kept for
    // Dispose to end.
    if (EditProfileButtonWidget* edit = _views.EditProfileButton.Get())
        _editProfileClicked = edit->Clicked().Connect([] { PopupConstants::EditProfilePopup.LoadAndOpen().Forget(); });
}

void PlayerProfilePopup::OnOpenFinished() {
    VTPopup::OnOpenFinished();
    ReportShownRedDots();
}

void PlayerProfilePopup::ReportShownRedDots() {
    const std::vector<std::string> dots = _redDots->GetRedDots(RedDotIds::ProfileMasteryBadges);
    // One event goes out per game, not per dot. The label joins game and rank name, so game
    // "Chess" with rank name "Gold" gives "Chess.Gold"; a rank index without a name gives "Chess."
    // rather than dropping the event.
    for (const MasteryRedDotGroup& group : MasteryRedDotRules::GroupByGameHighestRank(dots))
        _analytics->TrackRedDotShown(ScreenIdText, RedDotShown::Category::MasteryBadges,
                                              group.Game + "." + _mastery->GetRankName(group.HighestRankIndex).value_or(""));
}

void PlayerProfilePopup::OnCloseStarted() {
    VTPopup::OnCloseStarted();
    // Uses the same id that ReportShownRedDots reads, so what is cleared is the group that was
    // reported. A command that cannot execute is skipped quietly.
    ClearRedDotCommand& clear = ClearRedDotCommandExtensions::GetClearRedDotCommand(*_commandService, RedDotIds::ProfileMasteryBadges);
    if (clear.CanExecute()) clear.Execute();
}

void PlayerProfilePopup::Dispose() {
    VTPopup::Dispose();
    // This connection was made directly on the widget's signal, not through SubscribeButton, so
    // the class has to end it itself.
    _editProfileClicked.Disconnect();
}

}  // namespace parlor
