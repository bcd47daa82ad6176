#pragma once

#include <vector>

#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"

namespace parlor::capturecat {

// Which colours the first level's onboarding walks through, in order: every colour that has both
// a block and a cat, the colour whose top cat stands highest first (further right on a tie). A
// colour's top cat is its greatest y, then its greatest x.
class CtcOnboardingPhaseResolver {
public:
    CtcOnboardingPhaseResolver() = delete;

    static std::vector<CtcColor> ResolvePhaseColors(const CtcBoardModel::CatList& cats, const CtcBoardModel::BlockList& blocks);
};

}  // namespace parlor::capturecat
