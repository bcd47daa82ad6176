/*
 * Turns a SimulationStrategy value into a picking strategy held in a function-local static, so
 * callers get a const reference that they do not own.
 */
#include "Game/Minigames/TileSort/StrategyFactory.h"

#include <stdexcept>
#include <string>

#include "Game/Minigames/TileSort/BalancedStrategy.h"
#include "Game/Minigames/TileSort/ExploratoryStrategy.h"
#include "Game/Minigames/TileSort/GreedyStrategy.h"
#include "Game/Minigames/TileSort/OpportunisticStrategy.h"

namespace parlor::tilesort {

const ITilePickingStrategy& StrategyFactory::GetStrategy(SimulationStrategy strategy) {
    // All four are built on the first call, whichever is asked for, and the references stay good
    // until the program shuts down.
    static const GreedyStrategy greedy;
    static const BalancedStrategy balanced;
    static const ExploratoryStrategy exploratory;
    static const OpportunisticStrategy opportunistic;
    // No default case, so a compiler can warn when a new enumerator is not handled here.
    switch (strategy) {
        case SimulationStrategy::Greedy: return greedy;
        case SimulationStrategy::Balanced: return balanced;
        case SimulationStrategy::Exploratory: return exploratory;
        case SimulationStrategy::Opportunistic: return opportunistic;
    }
    // The parameter at fault is "strategy".
    throw std::invalid_argument("Unsupported simulation strategy: " + std::to_string(static_cast<std::int32_t>(strategy)));
}

}  // namespace parlor::tilesort
