#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTimerWidget.h"
#include "Vantor/VoidType.h"

namespace parlor::triplematch {

// Least timer until the real countdown exists: starting the level starts a timed level's clock
// through its command, and nothing ticks.
class TRMStandInTimerWidget : public VTWidget<VoidType>, public ITRMTimerWidget {
public:
    TRMStandInTimerWidget() { _receivesUpdates = false; }

    void Setup(TRMModelContainer* timerData) override;
    void StartLevel() override;
    void Resume() override { ++_resumes; }

    TRMModelContainer* TimerData() const { return _timerData; }
    int Resumes() const { return _resumes; }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    TRMModelContainer* _timerData = nullptr;
    int _resumes = 0;
};

}  // namespace parlor::triplematch
