/*
 * Evaluates an entry condition against the player's level progress by finding its concrete class
 * and running the matching check. Multi-conditions call back into the same entry point for each
 * sub-condition, so they can be nested. The reason text is written only on failure, and a parent
 * joins the texts of its failed children into its own.
 */
#include "Game/Modules/PersonalEvents/PersonalEventConditionRules.h"

#include <cstdint>
#include <vector>

#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/PersonalEvents/MinigameWinsCondition.h"
#include "Game/Modules/PersonalEvents/MultiPersonalEventCondition.h"
#include "Game/Modules/PersonalEvents/PersonalEventTotalLevelWinsCondition.h"

namespace parlor {

namespace {

// The bound is inclusive: with 5 required, 5 wins pass, while 4 fail with "TotalLevelWins: 4/5".
bool EvaluateTotalWins(const PersonalEventTotalLevelWinsCondition& condition,
                       const LevelProgressionDataProvider& progression, std::string& reason) {
    const std::int32_t won = progression.TotalLevelsWon();
    if (won >= condition.RequiredTotalWins) return true;
    reason = "TotalLevelWins: " + std::to_string(won) + "/" + std::to_string(condition.RequiredTotalWins);
    return false;
}

// Progress is looked up only for a game that has a config. Without both, the condition fails even
// when WinCount is 0.
bool EvaluateMinigameWins(const MinigameWinsCondition& condition, const LevelProgressionDataProvider& progression,
                          std::string& reason) {
    const std::string name(MiniGameTypeName(condition.MiniGameType));
    const LevelProgressionSequenceModel* model = progression.GetMinigameConfig(condition.MiniGameType)
                                                     ? progression.GetMinigameProgression(condition.MiniGameType)
                                                     : nullptr;
    // A listed game whose progression is missing has no progress to count either.
    if (!model) {
        reason = "MinigameWins(" + name + "): no progress entry";
        return false;
    }
    if (model->CurrentLevelIndex >= condition.WinCount) return true;
    reason = "MinigameWins(" + name + "): " + std::to_string(model->CurrentLevelIndex) + "/" +
             std::to_string(condition.WinCount);
    return false;
}

bool EvaluateMulti(const MultiPersonalEventCondition& condition, const LevelProgressionDataProvider& progression,
                   std::string& reason) {
    // With a count of 0 and three sub-conditions, required is 3. A count above the number of
    // sub-conditions can never be met.
    const auto required = condition.FulfillConditionCount >= 1 ? condition.FulfillConditionCount
                                                               : static_cast<std::int32_t>(condition.Conditions.size());
    std::int32_t met = 0;
    std::vector<std::string> failures;
    for (const PersonalEventConditionPtr& sub : condition.Conditions) {
        std::string subReason;
        if (PersonalEventConditionRules::Evaluate(sub.get(), progression, subReason)) {
            // Returning here drops the failures gathered so far, so a condition that holds leaves
            // the caller's reason untouched.
            if (++met >= required) return true;
        } else {
            failures.push_back(std::move(subReason));
        }
    }
    // With one of two required conditions met, the text starts "Multi(1/2 met):" and each failed
    // sub-condition follows on a new line.
    reason = "Multi(" + std::to_string(met) + "/" + std::to_string(required) + " met):";
    for (const std::string& failure : failures) reason += "\n" + failure;
    return false;
}

}  // namespace

bool PersonalEventConditionRules::Evaluate(const AbstractPersonalEventCondition* condition,
                                           const LevelProgressionDataProvider& progression, std::string& reason) {
    // A dynamic_cast of null yields null, so a null condition passes through all three tests to
    // the final return.
    if (const auto* totalWins = dynamic_cast<const PersonalEventTotalLevelWinsCondition*>(condition))
        return EvaluateTotalWins(*totalWins, progression, reason);
    if (const auto* minigameWins = dynamic_cast<const MinigameWinsCondition*>(condition))
        return EvaluateMinigameWins(*minigameWins, progression, reason);
    if (const auto* multi = dynamic_cast<const MultiPersonalEventCondition*>(condition))
        return EvaluateMulti(*multi, progression, reason);
    return true;
}

}  // namespace parlor
