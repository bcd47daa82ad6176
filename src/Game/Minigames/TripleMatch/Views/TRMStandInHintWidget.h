/*
 * Answers the idle hint interface with two flags and a counter and draws nothing: starting raises
 * the active flag, pausing and unpausing switch the paused one.
 */
#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/TripleMatch/Views/ITRMHintWidget.h"
#include "Vantor/VoidType.h"

namespace parlor::triplematch {

// Least idle hint until the real one exists: it keeps its flags and shows nothing.
class TRMStandInHintWidget : public VTWidget<VoidType>, public ITRMHintWidget {
public:
    TRMStandInHintWidget() { _receivesUpdates = false; }

    void Setup(TRMModelContainer*, TRMGameFieldWidget*, TRMTrayWidget*) override { SetParams(std::make_shared<VoidType>()); }
    void StartIdleWatch() override {
        // Nothing in this class lowers the flag again, and a pause set earlier stays in force.
        _active = true;
        ++_idleWatchStarts;
    }
    void Pause() override { _paused = true; }
    void Unpause() override {
        _paused = false;
        // Unpausing counts as a fresh watch: start, pause and unpause leave the counter at 2.
        ++_idleWatchStarts;
    }
    bool IsActive() const override { return _active; }
    bool IsPaused() const override { return _paused; }
    int IdleWatchStarts() const { return _idleWatchStarts; }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    bool _active = false;
    bool _paused = false;
    int _idleWatchStarts = 0;
};

}  // namespace parlor::triplematch
