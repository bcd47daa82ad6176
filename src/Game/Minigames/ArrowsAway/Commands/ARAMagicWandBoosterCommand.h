#pragma once

#include <memory>
#include <vector>

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor {
class SeededRandom;
}

namespace parlor::arrowsaway {

struct ARAMagicWandBoosterCommandStatus : VTCommand<>::Status {
    std::vector<std::shared_ptr<ARAArrowModel>> ArrowsToRemove;
};

// The magic wand: up to five arrows leave at once. It picks a random free arrow, then takes the
// arrows only that pick held back, and repeats with the next random free arrow; then the win is
// checked (never the loss). Refused on a level that is over or where no arrow is free.
class ARAMagicWandBoosterCommand final
    : public ARACommand<VTInternalCommand<VTCommand<>::Params, ARAMagicWandBoosterCommandStatus>> {
public:
    static constexpr std::size_t MostArrows = 5;

    using ARACommand::ARACommand;
    ~ARAMagicWandBoosterCommand() override;

    // Replaces the generator the picks draw from (by default one seeded from the engine's).
    void SetRandom(std::shared_ptr<SeededRandom> random) { _random = std::move(random); }

    // The selection on `grid`, the picks drawn from `random`.
    static std::vector<std::shared_ptr<ARAArrowModel>> Select(const ARAGridModel& grid, SeededRandom& random);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    std::shared_ptr<SeededRandom> _random;
};

PARLOR_COMMAND_EXTENSIONS(ARAMagicWandBoosterCommand)

}  // namespace parlor::arrowsaway
