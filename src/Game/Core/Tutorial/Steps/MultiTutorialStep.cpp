/*
 * Forwards each phase of a step to a list of child steps, so that a group acts as one step in a
 * sequence. Children are called in list order, and each entry must hold a step.
 */
#include "Game/Core/Tutorial/Steps/MultiTutorialStep.h"

namespace parlor {

namespace {
// Every task was started before the first is awaited, so they run side by side.
engine::Task<void> AwaitAll(std::vector<engine::Task<void>> tasks) {
    // Awaiting in list order still lasts as long as the slowest task, since a finished one is
    // passed at once.
    for (engine::Task<void>& task : tasks) co_await task;
}
}  // namespace

void MultiTutorialStep::Setup(ContextBase& context, TutorialView& view) {
    for (const TutorialStepEntry& step : Steps) step->Setup(context, view);
}

engine::Task<void> MultiTutorialStep::PrepareStepInternal() {
    std::vector<engine::Task<void>> tasks;
    // Goes through the child's public PrepareStep, which gives it a cancellation source of its
    // own; the group's token is not handed down.
    for (const TutorialStepEntry& step : Steps) tasks.push_back(step->PrepareStep());
    return AwaitAll(std::move(tasks));
}

engine::Task<void> MultiTutorialStep::DoStep() {
    std::vector<engine::Task<void>> tasks;
    for (const TutorialStepEntry& step : Steps) tasks.push_back(step->DoStep());
    return AwaitAll(std::move(tasks));
}

void MultiTutorialStep::DisposeInternal() {
    for (const TutorialStepEntry& step : Steps) step->Dispose();
}

}  // namespace parlor
