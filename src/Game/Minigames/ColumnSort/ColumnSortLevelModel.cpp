/*
 * Holds the state of a column sort board and applies its rules: moves, undo, extra rods, and the
 * tests for a won or lost board. CreateForLevel builds it from level data, replacing Random pieces
 * and covers by seeded draws and then, if asked, renaming the colours. A move takes the run
 * offered by one rod, lets the target decide how much fits, and removes just that much from the
 * source; a completed target then uncovers matching rods. Rods are addressed by index throughout,
 * and extra rods go at the end so existing indices hold.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Game/Minigames/ColumnSort/ColumnSortConstants.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Utilities/SeededRandom.h"

namespace parlor::columnsort {

namespace {

// How many pieces of a colour the random fill aims for.
constexpr int PiecesPerColor = 4;

bool Contains(std::span<const RodItemColor> colors, RodItemColor color) {
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

void AddDistinct(std::vector<RodItemColor>& colors, RodItemColor color) {
    if (!Contains(colors, color)) colors.push_back(color);
}

// Takes out one occurrence at most; an absent colour is no error.
void RemoveFirst(std::vector<RodItemColor>& colors, RodItemColor color) {
    const auto it = std::find(colors.begin(), colors.end(), color);
    if (it != colors.end()) colors.erase(it);
}

// The distinct colours of the pieces of `rods`, Random left out, in order of first appearance.
std::vector<RodItemColor> ColorsInOrder(std::span<const RodDataModel> rods) {
    std::vector<RodItemColor> colors;
    for (const RodDataModel& rod : rods)
        for (const RodElement& piece : rod.Items())
            if (piece.ItemData.Color != RodItemColor::Random) AddDistinct(colors, piece.ItemData.Color);
    return colors;
}

// Where a Random piece sits: the rod's index and the piece's index within that rod's items.
struct RandomSlot {
    int rod;
    int position;
};

// Needs at least one candidate; ReplaceRandomRods throws before calling it with none.
RodItemColor DrawCoverColor(SeededRandom& random, const std::vector<RodItemColor>& candidates) {
    return candidates[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(candidates.size())))];
}

}  // namespace

ColumnSortLevelModel::ColumnSortLevelModel(const std::vector<RodData>& rods) {
    _rods.reserve(rods.size() + MaxExtraRodCount);
    for (const RodData& rod : rods) _rods.emplace_back(rod);
}

ColumnSortLevelModel ColumnSortLevelModel::CreateForLevel(const ColumnSortLevelData& level, bool applyColorsOrder) {
    ColumnSortLevelModel model(level.Rods);
    const std::span<const RodItemColor> pool =
        level.RandomColors ? std::span<const RodItemColor>(*level.RandomColors) : std::span<const RodItemColor>();
    // Randoms must be resolved before the renaming below, which would otherwise count Random as
    // one more colour of the board.
    model.ReplaceRandomRods(level.Seed(), pool, level.CoverUcc);
    if (applyColorsOrder) model.ApplyColorsByOrder(ColumnSortConstants::ColorsOrder);
    return model;
}

// The rod type is set even when the rod has nothing to give; an invalid index reports Normal.
bool ColumnSortLevelModel::TryMoveFromRod(int index, RodRun& itemData, RodType& rodType) const {
    if (!IsValidIndex(index)) {
        rodType = RodType::Normal;
        return false;
    }
    const RodDataModel& rod = _rods[static_cast<std::size_t>(index)];
    rodType = rod.Type();
    return rod.TryMoveFromRod(itemData);
}

bool ColumnSortLevelModel::CanMoveFromTo(int from, int to) const {
    if (!IsValidIndex(from) || !IsValidIndex(to) || from == to) return false;
    RodRun run;
    if (!_rods[static_cast<std::size_t>(from)].TryMoveFromRod(run)) return false;
    // The simulated result is thrown away, so LeftCount plays no part here, unlike in
    // IsLevelFailed.
    MoveData simulated;
    return _rods[static_cast<std::size_t>(to)].CanAddToRod(run, simulated);
}

bool ColumnSortLevelModel::MoveFromTo(int from, int to, MoveData& moveData, RodType& rodType) {
    moveData = MoveData();
    // Read before the move, so the caller learns what type the target was when the move began.
    rodType = IsValidIndex(to) ? _rods[static_cast<std::size_t>(to)].Type() : RodType::Normal;
    // A rod onto itself would report a move that moved nothing.
    if (!IsValidIndex(from) || !IsValidIndex(to) || from == to) return false;
    RodDataModel& source = _rods[static_cast<std::size_t>(from)];
    RodDataModel& target = _rods[static_cast<std::size_t>(to)];
    RodRun run;
    if (!source.TryMoveFromRod(run) || !target.TryAddToRod(run, moveData, false)) return false;
    // The target goes first because only it knows how many pieces fit; the source then gives up
    // exactly that count.
    source.RemoveFromRod(moveData.MovedCount, moveData.RevealNext);
    if (target.IsComplete()) {
        moveData.IsRodCompleted = true;
        RodElement top;
        target.TryGetTopItem(top);
        TryUpdateCoveredRods(top, moveData);
    }
    return true;
}

bool ColumnSortLevelModel::TryUpdateCoveredRods(const RodElement& topItem, MoveData& moveData) {
    bool uncovered = false;
    for (std::size_t i = 0; i < _rods.size(); ++i) {
        // Compares the whole item data, not the colour alone. The loop does not stop at the first
        // match, so one completed rod can uncover several.
        if (_rods[i].Type() != RodType::Covered || _rods[i].CoverData() != topItem.ItemData) continue;
        // Replaced in place, so the rod keeps its index.
        _rods[i] = RodDataModel::Uncovered(_rods[i]);
        moveData.AddRodToReveal(static_cast<int>(i));
        uncovered = true;
    }
    return uncovered;
}

// On a board of six rods the new one gets rodIndex 6, while extraRodIndex counts among the extra
// rods only. `rodModel` receives a copy, and when no rod can be added the outputs are left
// untouched.
bool ColumnSortLevelModel::TryAddExtraRod(int& rodIndex, int& extraRodIndex, RodDataModel& rodModel) {
    if (!CanAddExtraRod()) return false;
    ++_extraRodsCount;
    _rods.emplace_back(RodType::Normal, ExtraRodHeight);
    rodIndex = static_cast<int>(_rods.size()) - 1;
    extraRodIndex = _extraRodsCount - 1;
    rodModel = _rods.back();
    return true;
}

// Takes the indices of the original move, so pieces travel back from `to` to `from`. Only these
// two rods are touched: covers lifted by the move stay lifted.
void ColumnSortLevelModel::UndoMove(int from, int to, int count) {
    if (!IsValidIndex(from) || !IsValidIndex(to) || from == to || count <= 0) return;
    RodDataModel& source = _rods[static_cast<std::size_t>(from)];
    RodDataModel& target = _rods[static_cast<std::size_t>(to)];
    // Both limits are checked before anything changes, so a refused undo leaves the board intact.
    if (target.Count() < count || source.Capacity() - source.Count() < count) return;
    // Copied before the removal, which takes this very piece off the rod. The one copy stands for
    // all `count` pieces put back.
    const RodElement piece = target.Items().back();
    bool revealed = false;  // the piece below a put was visible already
    target.RemoveFromRod(count, revealed);
    source.Append(piece, count);
}

// Draws come from one generator in a fixed order: colours for new groups, then the shuffle, then
// covers by rising rod index. Adding, dropping or reordering a draw changes the boards that
// existing seeds give.
void ColumnSortLevelModel::ReplaceRandomRods(int seed, std::span<const RodItemColor> randomColorPool, int coverUcc) {
    std::vector<RandomSlot> randomSlots;
    std::vector<RodItemColor> counted;  // colours in order of first appearance
    std::vector<int> counts;
    for (std::size_t r = 0; r < _rods.size(); ++r) {
        const auto items = _rods[r].Items();
        for (std::size_t p = 0; p < items.size(); ++p) {
            const RodItemColor color = items[p].ItemData.Color;
            if (color == RodItemColor::Random) {
                randomSlots.push_back({static_cast<int>(r), static_cast<int>(p)});
                continue;
            }
            const auto it = std::find(counted.begin(), counted.end(), color);
            if (it == counted.end()) {
                counted.push_back(color);
                counts.push_back(1);
            } else {
                ++counts[static_cast<std::size_t>(it - counted.begin())];
            }
        }
    }
    std::vector<int> randomCovers;
    for (std::size_t r = 0; r < _rods.size(); ++r)
        if (_rods[r].Type() == RodType::Covered && _rods[r].CoverData().Color == RodItemColor::Random)
            randomCovers.push_back(static_cast<int>(r));
    // A board without randoms skips all the checks and draws below.
    if (randomSlots.empty() && randomCovers.empty()) return;

    SeededRandom random(seed);
    std::vector<RodItemColor> pool = randomColorPool.empty()
                                         ? std::vector<RodItemColor>(RodItemColorValues().begin(), RodItemColorValues().end())
                                         : std::vector<RodItemColor>(randomColorPool.begin(), randomColorPool.end());
    RemoveFirst(pool, RodItemColor::Random);

    std::vector<RodItemColor> fill;
    for (std::size_t i = 0; i < counted.size(); ++i) {
        // First tops up the colours already on the board. With three Red and four Blue pieces, the
        // fill gets one Red and no Blue.
        if (counts[i] < PiecesPerColor) fill.insert(fill.end(), static_cast<std::size_t>(PiecesPerColor - counts[i]), counted[i]);
        // Colours on the board leave the pool, so that new groups bring in new colours.
        RemoveFirst(pool, counted[i]);
    }
    // Slots left after topping up must form whole groups of four. If the fill so far holds one
    // piece, five slots leave a surplus of 4 and add one group, while seven leave 6 and throw with
    // "2 too many". A surplus of zero or less adds no group.
    const int surplus = static_cast<int>(randomSlots.size()) - static_cast<int>(fill.size());
    if (surplus > 0) {
        if (surplus % PiecesPerColor != 0)
            throw std::logic_error(fmt::format("Level Randoms can not be filled up. ({} too many.)", surplus % PiecesPerColor));
        for (int group = 0; group < surplus / PiecesPerColor; ++group) {
            if (pool.empty()) throw std::logic_error("Not enough colors in random pool to fill up randoms.");
            const RodItemColor color = pool[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(pool.size())))];
            fill.insert(fill.end(), PiecesPerColor, color);
            // Removed once drawn, so the next group draws from the rest of the pool.
            RemoveFirst(pool, color);
        }
    }
    // A Fisher-Yates shuffle from the back: each step swaps the last open entry with a drawn one
    // at or before it. Four entries take three draws, with bounds 4, 3 and 2.
    for (std::size_t n = fill.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(n)));
        --n;
        std::swap(fill[n], fill[k]);
    }

    // Worked on a copy, so a level that fails below leaves the board as it was.
    std::vector<RodDataModel> rods = _rods;
    // The fill is at least as long as the slot list by now; entries beyond the slots are not used.
    for (std::size_t i = 0; i < randomSlots.size(); ++i)
        rods[static_cast<std::size_t>(randomSlots[i].rod)].SetItemColor(randomSlots[i].position, fill[i]);

    // Taken from the filled copy, so colours just given to Random pieces can become covers too.
    const std::vector<RodItemColor> levelColors = ColorsInOrder(rods);
    std::vector<RodItemColor> assigned;
    for (const int r : randomCovers) {
        RodDataModel& rod = rods[static_cast<std::size_t>(r)];
        // Every branch below bars the colours found on the covered rod itself.
        const std::vector<RodItemColor> onRod = ColorsInOrder(std::span<const RodDataModel>(&rod, 1));
        std::vector<RodItemColor> candidates;
        const auto noneLeft = [r] {
            return std::logic_error(fmt::format(
                "Cannot resolve Random cover for rod {}: no valid colors available (all level colors are present on the rod).", r));
        };
        // Without a limit, covers are chosen independently and may repeat a colour.
        if (coverUcc <= 0) {
            for (const RodItemColor color : levelColors)
                if (!Contains(onRod, color)) candidates.push_back(color);
            // Below the limit, a colour no random cover has used yet is preferred, and used ones
            // are the fallback. With a limit of 2, once two colours are in use, later covers take
            // the last branch and choose between those two.
            if (candidates.empty()) throw noneLeft();
        } else if (static_cast<int>(assigned.size()) < coverUcc) {
            for (const RodItemColor color : levelColors)
                if (!Contains(onRod, color) && !Contains(assigned, color)) candidates.push_back(color);
            if (candidates.empty())
                for (const RodItemColor color : assigned)
                    if (!Contains(onRod, color)) candidates.push_back(color);
            if (candidates.empty()) throw noneLeft();
        } else {
            for (const RodItemColor color : assigned)
                if (!Contains(onRod, color)) candidates.push_back(color);
            if (candidates.empty())
                throw std::logic_error(fmt::format(
                    "Cannot resolve Random cover for rod {}: no valid colors available from assigned cover colors (all assigned "
                    "colors are present on the rod). Cover UCC limit: {}",
                    r, coverUcc));
        }
        const RodItemColor color = DrawCoverColor(random, candidates);
        if (coverUcc > 0) AddDistinct(assigned, color);
        // Only the colour is drawn; the cover keeps its id.
        rod.SetCoverData(RodItemData{rod.CoverData().Id, color});
    }
    // The board changes only here, after the last possible throw. The rods' storage is replaced,
    // so references into the old list must not be kept across this call.
    _rods = std::move(rods);
}

// Renames colours by first appearance. If Blue, Green and Red appear in that order and the given
// order begins Red, White, Yellow, then Blue becomes Red, Green becomes White and Red becomes
// Yellow.
void ColumnSortLevelModel::ApplyColorsByOrder(std::span<const RodItemColor> colorsOrder) {
    std::vector<RodItemColor> source;
    for (const RodDataModel& rod : _rods)
        for (const RodElement& piece : rod.Items()) AddDistinct(source, piece.ItemData.Color);
    // Must come before first() below, which may not be asked for more entries than the span has.
    if (source.size() > colorsOrder.size())
        throw std::logic_error(fmt::format("The level uses {} colours; at most {} can be put in order.", source.size(), colorsOrder.size()));
    MapColors(source, colorsOrder.first(source.size()));
}

void ColumnSortLevelModel::MapColors(std::span<const RodItemColor> sourceColors, std::span<const RodItemColor> targetColors) {
    if (sourceColors.size() != targetColors.size())
        throw std::invalid_argument(fmt::format("{} source colours but {} target colours", sourceColors.size(), targetColors.size()));
    // Gives the position of the first match, or the list's size when the colour is missing.
    const auto indexOf = [&](RodItemColor color) {
        return static_cast<std::size_t>(std::find(sourceColors.begin(), sourceColors.end(), color) - sourceColors.begin());
    };
    // All pieces are checked before any is recoloured, so a throw leaves the board unchanged.
    for (const RodDataModel& rod : _rods)
        for (const RodElement& piece : rod.Items())
            if (indexOf(piece.ItemData.Color) == sourceColors.size())
                throw std::invalid_argument(fmt::format("Piece colour {} is not among the source colours",
                                                        static_cast<int>(piece.ItemData.Color)));
    for (RodDataModel& rod : _rods) {
        const auto items = rod.Items();
        // Each piece is looked up by its old colour and written once, so swapping Red and Blue
        // works without one change feeding the other.
        for (std::size_t p = 0; p < items.size(); ++p)
            rod.SetItemColor(static_cast<int>(p), targetColors[indexOf(items[p].ItemData.Color)]);
        const std::size_t cover = indexOf(rod.CoverData().Color);
        // A cover colour outside the source list is left as it is, whereas a piece colour outside
        // it throws.
        if (cover < sourceColors.size()) rod.SetCoverData(RodItemData{rod.CoverData().Id, targetColors[cover]});
    }
}

// Rods may be empty or complete in any mix, and a board without rods counts as solved.
bool ColumnSortLevelModel::IsLevelSolved() const {
    return std::ranges::all_of(_rods, [](const RodDataModel& rod) { return rod.IsEmpty() || rod.IsComplete(); });
}

bool ColumnSortLevelModel::IsLevelFailed() const {
    // A won board whose spare room is all on frozen rods would otherwise read as lost.
    if (IsLevelSolved()) return false;
    // An empty Normal rod settles the matter before the pairwise search.
    for (const RodDataModel& rod : _rods)
        if (rod.Type() == RodType::Normal && rod.IsEmpty()) return false;
    for (std::size_t i = 0; i < _rods.size(); ++i) {
        RodRun run;
        if (!_rods[i].TryMoveFromRod(run)) continue;
        for (std::size_t j = 0; j < _rods.size(); ++j) {
            MoveData simulated;
            // Only a move that takes the whole run counts as a way on; if part of the run would
            // stay behind, the search continues. `simulated` is fresh for each pair, so no count
            // carries over from another target.
            if (j != i && _rods[j].CanAddToRod(run, simulated) && simulated.LeftCount == 0) return false;
        }
    }
    return true;
}

}  // namespace parlor::columnsort
