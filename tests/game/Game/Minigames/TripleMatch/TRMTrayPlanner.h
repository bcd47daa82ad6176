#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace parlor::triplematch::test {

// What a player picks next from what they see: the tray (items waiting, by kind), the objectives
// still open (items to collect, by kind) and the items they can tap (by kind). It looks a few
// collects ahead among the items in reach only, as what lies below is not known yet. A line gains
// by its merges (room in the tray) and a little by objective items; every item left waiting costs,
// more so near a full tray and when no more of its kind is in reach (its match may lie deep in the
// heap), and a line that fills the tray without a merge loses. Objective items are worth little
// on their own: pairs of them waiting for a buried third are what fills the tray late in a level.
// Kinds are indices 0 to Kinds − 1.
class TRMTrayPlanner {
public:
    static constexpr int TraySlots = 7;
    static constexpr int Lookahead = 6;
    static constexpr double Won = 1e6;
    static constexpr double Lost = -1e6;

    struct Seen {
        std::vector<int> tray;        // items waiting in the tray
        std::vector<int> objectives;  // items still to collect
        std::vector<int> reachable;   // items a tap would take
    };

    // How much a collect is worth by the height above the field (world units) of the item it
    // takes: an item high in the heap uncovers what lies below it, so of lines about as good the
    // one that opens the heap goes first. Over the heap's tenth of a unit it is worth about a
    // merge, never enough to make a losing collect.
    static constexpr double HeightWeight = 300;

    // The kind to take next; -1 when nothing is in reach. Every kind in reach may be taken (a
    // player must go on), the least bad when none is good.
    static int Choose(const Seen& seen) { return Choose(seen, {}); }
    // The same where the item a tap of each kind takes is known: `heights` by kind (empty: not
    // known).
    static int Choose(const Seen& seen, const std::vector<double>& heights) {
        TRMTrayPlanner planner(seen);
        int best = -1;
        double bestValue = 0;
        for (int kind = 0; kind < planner.Kinds(); ++kind) {
            const auto k = static_cast<std::size_t>(kind);
            if (seen.reachable[k] == 0) continue;
            double value = planner.After(kind, Lookahead);
            if (k < heights.size()) value += HeightWeight * heights[k];
            if (best < 0 || value > bestValue || (value == bestValue && planner.Prefer(kind, best))) {
                best = kind;
                bestValue = value;
            }
        }
        return best;
    }

    // The best a line of up to `depth` collects from `seen` reaches (stopping counts as a line).
    static double Value(const Seen& seen, int depth) { return TRMTrayPlanner(seen).Best(depth); }

private:
    explicit TRMTrayPlanner(const Seen& seen) : _seen(seen), _taken(seen.reachable.size(), 0) {}

    int Kinds() const { return static_cast<int>(_seen.reachable.size()); }

    // Objective kinds first, then the kind with more in reach.
    bool Prefer(int kind, int other) const {
        const auto k = static_cast<std::size_t>(kind), o = static_cast<std::size_t>(other);
        const bool objective = _seen.objectives[k] > 0, otherObjective = _seen.objectives[o] > 0;
        if (objective != otherObjective) return objective;
        return _seen.reachable[k] > _seen.reachable[o];
    }

    // The state after the items in `_taken` were collected, in any order that did not lose: the
    // tray and objectives depend only on how many of each kind went.
    struct State {
        int trayItems = 0;
        int trayKinds = 0;
        int stranded = 0;  // kinds waiting in the tray with none left in reach
        int merges = 0;
        int objectiveItems = 0;
        bool won = false;
    };
    State Current() const {
        State state;
        bool open = false;
        for (std::size_t k = 0; k < _taken.size(); ++k) {
            const int arrived = _seen.tray[k] + _taken[k];
            const int left = arrived % 3;
            state.merges += arrived / 3;
            state.trayItems += left;
            state.trayKinds += left > 0;
            state.stranded += left > 0 && _taken[k] >= _seen.reachable[k];
            state.objectiveItems += std::min(_taken[k], _seen.objectives[k]);
            open = open || _seen.objectives[k] > _taken[k];
        }
        state.won = !open;
        return state;
    }
    static double Score(const State& state) {
        return 40.0 * state.merges + 2.0 * state.objectiveItems - 6.0 * state.trayItems - 3.0 * state.trayKinds - 8.0 * state.stranded -
               10.0 * std::max(0, state.trayItems - 4);
    }

    // Collects one of `kind`, then the best line of `depth` − 1 more.
    double After(int kind, int depth) {
        const auto k = static_cast<std::size_t>(kind);
        ++_taken[k];
        const State state = Current();
        double value;
        if (state.won)
            value = Won + depth;  // sooner is better
        else if (state.trayItems >= TraySlots)
            value = Lost;
        else
            value = Best(depth - 1);
        --_taken[k];
        return value;
    }
    double Best(int depth) {
        const std::string key(_taken.begin(), _taken.end());
        if (auto found = _memo.find(key); found != _memo.end()) return found->second;
        double best = Score(Current());
        if (depth > 0)
            for (int kind = 0; kind < Kinds(); ++kind)
                if (_taken[static_cast<std::size_t>(kind)] < _seen.reachable[static_cast<std::size_t>(kind)])
                    best = std::max(best, After(kind, depth));
        _memo.emplace(key, best);
        return best;
    }

    const Seen& _seen;
    std::vector<int> _taken;
    std::map<std::string, double> _memo;
};

}  // namespace parlor::triplematch::test
