/*
 * Holds the process-wide pause flag, stored before PauseChanged is emitted so that a listener
 * calling IsPaused already reads the new state.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
bool g_paused = false;
}  // namespace

bool Application::IsPaused() { return g_paused; }

void Application::SetPaused(bool paused) {
    if (paused == g_paused) return;
    g_paused = paused;
    PauseChanged().Emit(paused);
}

Signal<bool>& Application::PauseChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<>& Application::Quitting() {
    static Signal<> signal;
    return signal;
}

}  // namespace engine
