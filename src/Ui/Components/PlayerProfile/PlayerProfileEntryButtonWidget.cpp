/*
 * Assembles the round profile button in code and opens the profile popup when it is clicked. Build
 * creates the objects and hands the button and the red dot to SetViews; Init then reads the start
 * config and subscribes to the button, and Prepare sets up the dot. The config decides twice: once
 * in Init for the disabled state, and again on each click.
 */
#include "Ui/Components/PlayerProfile/PlayerProfileEntryButtonWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayerProfile/ActivePlayerProfileWidget.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

PlayerProfileEntryButtonWidget& PlayerProfileEntryButtonWidget::Build(engine::GameObject& root) {
    // Added first, yet its views arrive only through SetViews at the end, because the button and
    // the dot must exist by then.
    auto* widget = root.AddComponent<PlayerProfileEntryButtonWidget>();
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("circle");
    back->SetColor({0.97f, 0.95f, 0.9f, 1});
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    auto* uiButton = root.AddComponent<UiButton>();
    uiButton->SetButton(button);
    root.AddComponent<AutomatedInteractionId>(ButtonId);
    engine::GameObject* icon = root.CreateChild("Icon");
    engine::RectTransform* iconRect = icon->EnsureRectTransform();
    iconRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect->SetSizeDelta({104, 104});
    auto* iconImage = icon->AddComponent<engine::Image>();
    // The chosen avatar replaces this once loaded, and follows every new choice.
    iconImage->SetSprite("heart");
    // The picture lies over the background, so it is kept out of hit testing and taps land on the
    // button's own graphic.
    iconImage->SetRaycastTarget(false);
    icon->AddComponent<ActivePlayerProfileWidget>()->SetViews(iconImage);
    engine::GameObject* dot = root.CreateChild("RedDot");
    engine::RectTransform* dotRect = dot->EnsureRectTransform();
    // Both anchors sit on the {1, 1} corner; the offset of -14 on each axis pulls the dot from
    // there back towards the button's middle.
    dotRect->SetAnchors({1, 1}, {1, 1});
    dotRect->SetAnchoredPosition({-14, -14});
    dotRect->SetSizeDelta({56, 56});
    widget->SetViews(uiButton, &MetaWidgetTemplates::BuildRedDot(*dot));
    return *widget;
}

void PlayerProfileEntryButtonWidget::SetViews(UiButton* button, RedDotWidget* redDot) {
    _button = button;
    _redDot = redDot;
}

void PlayerProfileEntryButtonWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void PlayerProfileEntryButtonWidget::Init(ContextBase& context) {
    _configService = &context.GetService<ConfigService>();
    UiButton* button = _button.Get();
    // Without a button there is nothing to disable or subscribe to, but the config service is
    // already stored for OnButtonClicked.
    if (!button) return;
    const StartGameConfig* start = _configService->GetConfigSingleton<StartGameConfig>();
    // A missing config counts the same as a profile that is switched off.
    button->SetDisabled(!start || !start->ShowPlayerProfile);
    SubscribeButton(*button, [this] { OnButtonClicked(); });
}

engine::Task<void> PlayerProfileEntryButtonWidget::Prepare() {
    // The false asks for a plain dot without its count.
    if (RedDotWidget* dot = _redDot.Get()) dot->Setup(RedDotId, false);
    return VTWidget::Prepare();
}

void PlayerProfileEntryButtonWidget::OnButtonClicked() {
    // A tap reaches here only while the button is enabled; a click raised in code is checked too.
    const StartGameConfig* start = _configService ? _configService->GetConfigSingleton<StartGameConfig>() : nullptr;
    if (!start || !start->ShowPlayerProfile) return;
    // The popup's task is not awaited, so the click handler returns without waiting for the popup
    // to open.
    PopupConstants::PlayerProfilePopup.LoadAndOpen().Forget();
}

}  // namespace parlor
