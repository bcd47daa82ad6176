#pragma once

#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class DailyView;

// "Day <n> Complete!" over the daily panel with that day lit, and one button
// ("DayCompletedPopUp.Primary").
class DayCompletedPopUpView : public ButtonEventsPopUpView {
public:
    static constexpr const char* TemplateKey = "Screens/DayCompletedPopUp";
    static constexpr const char* DescriptionFormat = "Day {0} Complete!";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::DayCompletedPopUp; }
    // `day` counts from 0.
    void Configure(int day);

    engine::Text* DescriptionText() const { return _description.Get(); }
    DailyView* Daily() const { return _dailyView.Get(); }
    UiButton* Button() const { return _btn.Get(); }

    engine::Signal<> OnBtnClicked;

private:
    engine::Ref<engine::Text> _description;
    engine::Ref<DailyView> _dailyView;
    engine::Ref<UiButton> _btn;
};

}  // namespace parlor
