#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Schemas/GeneratedCode/MainMenuInteracted.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace parlor {

class BottomBarButtonWidget;
class ConfigService;
class IAnalyticsService;

// The main menu's bar of tab buttons. It keeps the current tab, switches on a button's tap
// unless the menu's input is blocked, reports each switch, and leaves out the star-gallery and
// coming-soon buttons while the star-gallery tab is switched off.
class BottomBarWidget : public VTWidget<VoidType> {
public:
    // The tab buttons in bar order; set by the object template.
    void SetTabs(std::vector<engine::Ref<BottomBarButtonWidget>> tabs) { _tabs = std::move(tabs); }
    // The menu's input state, from its presenter; without it the input is never blocked.
    void SetInputBlockedQuery(std::function<bool()> isInputBlocked) { _isInputBlocked = std::move(isInputBlocked); }

    // Sets the buttons up and makes Main current without animation.
    void Setup();
    bool CanSwitchTab(BottomBarTabs newTab) const;
    void SwitchTab(BottomBarTabs newTab, bool animated = true);
    void OpenShop();
    BottomBarButtonWidget* GetTabByType(BottomBarTabs tab) const;
    static std::string GetTabScreenId(BottomBarTabs tab);

    std::optional<BottomBarTabs> CurrentTab() const { return _currentTab; }
    // The buttons still on the bar.
    std::vector<BottomBarButtonWidget*> Tabs() const;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    void SetupButtonWidgets();

    std::vector<engine::Ref<BottomBarButtonWidget>> _tabs;
    std::function<bool()> _isInputBlocked;
    IAnalyticsService* _analyticsService = nullptr;
    ConfigService* _configService = nullptr;
    std::optional<BottomBarTabs> _currentTab;
};

}  // namespace parlor
