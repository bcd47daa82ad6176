/*
 * Runs the tab bar around one optional value, the current tab. OnParamsChanged first drops and
 * wires the buttons and then selects Main, so the selection finds only buttons that stay on the
 * bar. SwitchTab carries out a switch without asking whether it is allowed; callers check
 * CanSwitchTab first, as OpenShop does.
 */
#include "Game/Modules/MainMenu/BottomBar/BottomBarWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarComingSoonButtonWidget.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarStarGalleryButtonWidget.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/core/GameObject.h"

namespace parlor {

void BottomBarWidget::Init(ContextBase& context) {
    _analyticsService = context.TryGetService<IAnalyticsService>();
    _configService = context.TryGetService<ConfigService>();
}

void BottomBarWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void BottomBarWidget::OnParamsChanged() {
    SetupButtonWidgets();
    SwitchTab(BottomBarTabs::Main, false);
}

void BottomBarWidget::SetupButtonWidgets() {
    const StartGameConfig* startConfig = _configService ? _configService->GetConfigSingleton<StartGameConfig>() : nullptr;
    // A missing config service or config counts as the tab being switched off.
    if (!startConfig || !startConfig->ShowStarGalleryMainMenuTab) {
        // Walking backwards keeps the iterator valid across erase, which returns the position
        // after the removed item. With five tabs, erasing index 3 returns the old index 4, now at
        // 3, and the next step goes to 2.
        for (auto it = _tabs.end(); it != _tabs.begin();) {
            --it;
            BottomBarButtonWidget* button = it->Get();
            if (!button) continue;
            if (dynamic_cast<BottomBarStarGalleryButtonWidget*>(button) || dynamic_cast<BottomBarComingSoonButtonWidget*>(button)) {
                button->GetGameObject().SetActive(false);
                it = _tabs.erase(it);
            }
        }
    }
    for (BottomBarButtonWidget* button : Tabs()) button->Setup(*this);
}

std::vector<BottomBarButtonWidget*> BottomBarWidget::Tabs() const {
    std::vector<BottomBarButtonWidget*> tabs;
    for (const auto& tab : _tabs)
        if (BottomBarButtonWidget* button = tab.Get()) tabs.push_back(button);
    return tabs;
}

bool BottomBarWidget::CanSwitchTab(BottomBarTabs newTab) const {
    if (_isInputBlocked && _isInputBlocked()) return false;
    // Before the first switch there is no current tab, so Main itself is allowed.
    return !_currentTab || *_currentTab != newTab;
}

void BottomBarWidget::SwitchTab(BottomBarTabs newTab, bool animated) {
    // Copied before _currentTab changes, because the event reports where the player came from; it
    // is empty on the first switch.
    const std::optional<BottomBarTabs> previous = _currentTab;
    if (previous) {
        if (BottomBarButtonWidget* button = GetTabByType(*previous)) button->Select(false, animated);
        // Main raises neither hidden nor shown. Going from Shop to Main only hides "MainMenuShop";
        // Shop to DailyGoals hides one screen and shows the other.
        if (*previous != BottomBarTabs::Main) ScreenTouchSignals::RaiseHidden(GetTabScreenId(*previous));
    }
    if (_analyticsService)
        _analyticsService->TrackEvent(
            MainMenuInteracted(newTab, std::nullopt, MainMenuInteracted::Interaction::SwitchedTab, previous));
    _currentTab = newTab;
    if (BottomBarButtonWidget* button = GetTabByType(newTab)) button->Select(true, animated);
    if (newTab != BottomBarTabs::Main) ScreenTouchSignals::RaiseShown(GetTabScreenId(newTab));
}

void BottomBarWidget::OpenShop() {
    if (CanSwitchTab(BottomBarTabs::Shop)) SwitchTab(BottomBarTabs::Shop, true);
}

BottomBarButtonWidget* BottomBarWidget::GetTabByType(BottomBarTabs tab) const {
    for (BottomBarButtonWidget* button : Tabs())
        if (button->Tab() == tab) return button;
    return nullptr;
}

std::string BottomBarWidget::GetTabScreenId(BottomBarTabs tab) { return "MainMenu" + BottomBarTabName(tab); }

}  // namespace parlor
