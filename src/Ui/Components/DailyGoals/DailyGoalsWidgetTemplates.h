#pragma once

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The object templates of the daily-goal widgets: an entry, the entry of a unique goal (both also
// reached by their asset GUIDs, as goal lists load them) and the goals a won level advanced.
struct DailyGoalsWidgetTemplates {
    static constexpr const char* Entry = "d9a1e0e1d9a1e0e1d9a1e0e1d9a1e0e1";
    static constexpr const char* UniqueGoalEntry = "d9a1e0e2d9a1e0e2d9a1e0e2d9a1e0e2";
    static constexpr const char* GoalsProgress = "Widgets/DailyGoalsGoalsProgress";
    static constexpr const char* EntryButtonId = "DailyGoalsEntry";
    // The animator states behind the entry's bool "Completed" and trigger "Complete".
    static constexpr const char* CompletedState = "Completed";
    static constexpr const char* CompletingState = "Completing";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor
