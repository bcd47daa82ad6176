#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"

namespace parlor::triplematch {

class TRMConfig;
class TRMLevelData;

// Why a triple-match level could never be won, or not be shown: the level's set-up refuses it
// with the first reason and the level tool prints them all.
struct TRMLevelValidator {
    static constexpr const char* NoObjectivesMessage = "The level has no objectives, so it can never be won";
    // More than a field of the shipped size can lie in; opening a bigger pile would take minutes.
    static constexpr int MaxItems = 300;

    // The record alone: its kinds exist, its objectives ask for at least one item each and, by
    // kind, for no more than the pile holds, and the pile fits a field.
    static std::vector<std::string> Validate(const TRMLevelData& level);
    static constexpr const char* NoObjectiveShownMessage =
        "No objective of the level has an icon in the item table, so none is left to win the level by";
    // Against the item table the scene uses. The objectives bar leaves out an objective whose
    // kind has no icon; of those left, at least one must remain, and each must be of a kind the
    // field has a template for (else its items never show, and it is never finished).
    static std::vector<std::string> ValidateShown(const TRMLevelData& level, const TRMConfig& config);
    // The same against any item table.
    static std::vector<std::string> ValidateShown(const TRMLevelData& level, const std::function<bool(TRMGameItemType)>& hasTemplate,
                                                  const std::function<bool(TRMGameItemType)>& hasIcon);
};

}  // namespace parlor::triplematch
