#pragma once

#include <chrono>
#include <memory>

#include "Services/TimerService/TimerService.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/LevelClockPopups.h"

namespace parlor::test {

// A mini-game's level clock under the HUD countdown, driven a set step at a time. The fixture
// says which level Level(timeLimit) plays; each call puts a fresh timer widget on it.
template <class TBase, class TWidget, class TModel>
class LevelTimerTest : public TBase {
public:
    virtual std::shared_ptr<TModel> MakeLevel(int timeLimit) = 0;

    TWidget& Level(int timeLimit) {
        level = MakeLevel(timeLimit);
        if (widget) this->engine->DestroyImmediate(&widget->GetGameObject());
        widget = this->engine->Scenes().ActiveScene().CreateObject("Timer")->template AddComponent<TWidget>();
        widget->InitAbstract(this->Context());
        widget->Setup(level.get());
        return *widget;
    }
    TWidget& Started(int timeLimit = 10) {
        Level(timeLimit).StartLevel();
        Frame();
        return *widget;
    }
    void Frame(std::chrono::milliseconds advance = std::chrono::milliseconds{0}) {
        this->clock->Advance(advance);
        this->Tick();
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Frame(std::chrono::seconds{1});
    }
    void OpenPopup() { popups.OpenPopup(); }
    void ClosePopup() { popups.ClosePopup(); }
    int Left() const { return level->RemainingTimeInSeconds(); }

    TimerService* timers = nullptr;
    LevelClockPopups popups;
    CtcTimerWidget* hud = nullptr;
    std::shared_ptr<TModel> level;
    TWidget* widget = nullptr;

protected:
    // Before the game's services start: the clock runs on the timer service.
    void AddLevelTimers() { timers = &this->template AddService<TimerService>(); }
    // Once they have: the pop-up harness and the HUD's countdown the clock shows on.
    void AttachCountdown() {
        popups.Register();
        hud = this->engine->Scenes().ActiveScene().CreateObject("Countdown")->template AddComponent<CtcTimerWidget>();
        popups.presenter.SetTimerWidget(hud);
    }
};

}  // namespace parlor::test
