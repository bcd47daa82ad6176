/*
 * Collects the reasons a level cannot be played, in two stages. The raw record is checked first,
 * and only if that yields no reason is the board built and examined. The board stage counts the
 * pieces of each kind, works out which rods can end complete, and asks RodPacking whether the
 * counts can be divided among those rods. It tests necessary conditions and does not search for
 * moves, so an empty list is no proof that a winning line exists. Both stages append to one list
 * of reasons.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Minigames/ColumnSort/ColumnSortConstants.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/RodElementType.h"
#include "Game/Minigames/ColumnSort/RodItem.h"
#include "Game/Minigames/ColumnSort/RodType.h"

namespace parlor::columnsort {

namespace {

// Random fill brings every colour to this many pieces.
constexpr int ValidatorPiecesPerColor = 4;

// A colour without a name is printed by its number, so a message stays readable for values outside
// the enum.
std::string ColorText(RodItemColor color) {
    const std::string_view name = RodItemColorName(color);
    return name.empty() ? fmt::format("colour {}", static_cast<int>(color)) : std::string(name);
}

// The kind is mentioned only when it is not Donut, which keeps the messages of ordinary levels to
// the colour alone.
std::string PieceText(const RodItemData& piece) {
    if (piece.Id == RodItem::Donut) return ColorText(piece.Color);
    return fmt::format("{} of kind {}", ColorText(piece.Color), static_cast<int>(piece.Id));
}

std::string Counted(int count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

std::string Pieces(int count) { return Counted(count, "piece", "pieces"); }

// Whether every colour's pieces can end as complete rods, each rod holding one colour: the
// counts split into capacities of distinct rods. `slots` holds (capacity, rods of it).
class RodPacking {
public:
    // Larger capacities come first. The order affects only how soon a split is found, because the
    // search goes through them all.
    explicit RodPacking(std::vector<std::pair<int, int>> slots) : _slots(std::move(slots)) {
        std::ranges::sort(_slots, std::greater<>());
    }

    bool Fits(std::vector<int> counts) {
        std::ranges::sort(counts, std::greater<>());
        _counts = std::move(counts);
        // Entries refer to positions in _counts, so results from an earlier call with other counts
        // would be wrong here.
        _failed.clear();
        std::vector<int> left;
        for (const auto& slot : _slots) left.push_back(slot.second);
        return Place(0, left);
    }

private:
    bool Place(std::size_t color, std::vector<int>& left) {
        // Every colour has its rods. Rods still left over simply stay empty, which a solved board
        // allows.
        if (color == _counts.size()) return true;
        // Different splits of earlier colours can leave the same rods, and a colour that failed
        // with those rods fails again. The key can be taken from `left` after the search because
        // Split restores it before returning.
        if (_failed.contains({color, left})) return false;
        if (Split(color, 0, _counts[color], left)) return true;
        _failed.insert({color, left});
        return false;
    }

    // Takes rods for the rest of one colour's pieces from capacity `kind` on.
    bool Split(std::size_t color, std::size_t kind, int pieces, std::vector<int>& left) {
        // The colour is used up exactly, so the next one starts again from the largest capacity.
        if (pieces == 0) return Place(color + 1, left);
        if (kind == _slots.size()) return false;
        const int capacity = _slots[kind].first;
        // Rounding down keeps the remainder from going negative. Capacities must be above zero
        // here; CheckBoard leaves out rods without slots.
        const int most = std::min(left[kind], pieces / capacity);
        // Taking the most rods first is only a first guess, so smaller numbers must be tried too.
        // With one rod of 4 and two of 3, a colour of 6 first takes the 4 and is stuck with 2;
        // taking none of the 4s then lets it fill both 3s.
        for (int take = most; take >= 0; --take) {
            left[kind] -= take;
            const bool fits = Split(color, kind + 1, pieces - take * capacity, left);
            // Undone on success as well as on failure, so the caller sees `left` unchanged either
            // way.
            left[kind] += take;
            if (fits) return true;
        }
        return false;
    }

    std::vector<std::pair<int, int>> _slots;
    std::vector<int> _counts;
    std::set<std::pair<std::size_t, std::vector<int>>> _failed;
};

// Kinds the game knows nothing of: it would take such a slot for no piece, or draw nothing.
void CheckKinds(const ColumnSortLevelData& level, std::vector<std::string>& reasons) {
    for (std::size_t r = 0; r < level.Rods.size(); ++r) {
        const RodData& rod = level.Rods[r];
        if (RodTypeName(rod.Type).empty())
            reasons.push_back(fmt::format("Unknown rod type: {} (rod {})", static_cast<int>(rod.Type), r));
        // An item's kind is looked at only in slots that hold a piece, and only when the element
        // type itself is known.
        for (const RodElement& slot : rod.Items) {
            if (RodElementTypeName(slot.ElementType).empty())
                reasons.push_back(fmt::format("Unknown rod element type: {} (rod {})", static_cast<int>(slot.ElementType), r));
            else if (slot.IsPiece() && RodItemName(slot.ItemData.Id).empty())
                reasons.push_back(fmt::format("Unknown rod item: {} (rod {})", static_cast<int>(slot.ItemData.Id), r));
        }
    }
}

// Checks what can be judged without building the board. It expects `reasons` to be empty on entry,
// because it stops after CheckKinds if the list holds anything.
void CheckRecord(const ColumnSortLevelData& level, std::vector<std::string>& reasons) {
    if (level.Rods.empty()) {
        reasons.emplace_back("The level has no rods.");
        return;
    }
    CheckKinds(level, reasons);
    if (!reasons.empty()) return;
    int randomSlots = 0;
    std::vector<RodItemColor> colors;  // fixed colours in order of first appearance
    std::map<RodItemColor, int> fixedCounts;
    for (std::size_t r = 0; r < level.Rods.size(); ++r) {
        const RodData& rod = level.Rods[r];
        if (rod.Capacity() == 0) reasons.push_back(fmt::format("Rod {} has no slots; it can never hold a piece.", r));
        if (rod.Capacity() > RodDataModel::MaxCapacity)
            reasons.push_back(fmt::format("Rod {} has {} slots; a rod holds at most {}.", r, rod.Capacity(), RodDataModel::MaxCapacity));
        int pieces = 0;
        int randoms = 0;
        // Slots are listed bottom first, so the last piece met in the loop is the top one; it
        // stays null for a rod without pieces.
        const RodElement* top = nullptr;
        for (const RodElement& slot : rod.Items) {
            if (!slot.IsPiece()) continue;
            ++pieces;
            top = &slot;
            if (slot.ItemData.Color == RodItemColor::Random) {
                // The old count tells whether this is the colour's first piece, while the same
                // expression counts it. Random pieces stay out of fixedCounts.
                ++randoms;
            } else if (fixedCounts[slot.ItemData.Color]++ == 0) {
                colors.push_back(slot.ItemData.Color);
            }
        }
        randomSlots += randoms;
        if (rod.Type == RodType::Frozen && pieces > 0)
            reasons.push_back(fmt::format("Rod {} is frozen but holds {}; nothing ever moves them, so the level cannot be won.", r,
                                          Pieces(pieces)));
        if (top && top->ElementType == RodElementType::HiddenItem)
            reasons.push_back(fmt::format("Rod {} starts with a hidden piece on top; it is never revealed and no rod can take it.", r));
        if (randoms > 0 && rod.Capacity() != ValidatorPiecesPerColor)
            reasons.push_back(fmt::format("Rod {} has random pieces but {} slots; random fill makes colours of {} pieces, so it needs "
                                          "rods of {} slots.",
                                          r, rod.Capacity(), ValidatorPiecesPerColor, ValidatorPiecesPerColor));
    }
    if (randomSlots == 0) return;
    int fill = 0;
    // Colours already at or above 4 need nothing. Fixed counts of 3, 1 and 5 need 1 + 3 + 0 = 4
    // random slots, so a level with 3 is refused; spare random slots are not refused here.
    for (const RodItemColor color : colors) fill += std::max(0, ValidatorPiecesPerColor - fixedCounts[color]);
    if (fill > randomSlots)
        reasons.push_back(fmt::format("Random fill needs {} to bring every colour to {} but the level has only {}.", Pieces(fill),
                                      ValidatorPiecesPerColor, Counted(randomSlots, "random slot", "random slots")));
}

// Checks the board after set-up, when random pieces have their final colours. Rods are judged by
// type and capacity, without regard to whether moves can really reach the finished state.
void CheckBoard(const ColumnSortLevelModel& model, std::vector<std::string>& reasons) {
    std::vector<RodItemData> kinds;  // distinct pieces in order of first appearance
    std::vector<int> counts;
    for (const RodDataModel& rod : model.Rods()) {
        for (const RodElement& piece : rod.Items()) {
            // Pieces are matched on their whole ItemData rather than on colour alone, so the
            // counts agree with what PieceText names.
            const auto it = std::ranges::find(kinds, piece.ItemData);
            if (it != kinds.end()) {
                ++counts[static_cast<std::size_t>(it - kinds.begin())];
            } else {
                kinds.push_back(piece.ItemData);
                counts.push_back(1);
            }
        }
    }

    std::map<int, int> usable;  // capacity -> rods that can end complete
    const auto& rods = model.Rods();
    for (std::size_t r = 0; r < rods.size(); ++r) {
        const RodDataModel& rod = rods[r];
        if (rod.Type() == RodType::Frozen || rod.Capacity() == 0) continue;
        // A veil lifts when a rod is completed with its piece, so a veil matching no piece stays
        // for good. Such a rod is no use for packing, but it is a fault only if pieces are trapped
        // in it; an empty one may remain veiled.
        if (rod.Type() == RodType::Covered && std::ranges::find(kinds, rod.CoverData()) == kinds.end()) {
            if (!rod.IsEmpty())
                reasons.push_back(fmt::format("Rod {} is veiled with {}, which no piece of the level is, so the veil never lifts from its {}.",
                                              r, PieceText(rod.CoverData()), Pieces(rod.Count())));
            continue;
        }
        ++usable[rod.Capacity()];
    }

    RodPacking packing({usable.begin(), usable.end()});
    std::string sizes;
    for (const auto& [capacity, number] : usable) sizes += (sizes.empty() ? "" : ", ") + std::to_string(capacity);
    if (sizes.empty()) sizes = "none";
    bool eachFits = true;
    // Each kind is first tried with all usable rods to itself, so that a count which can never
    // work is reported by name: 5 pieces cannot fill rods of 4.
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (packing.Fits({counts[k]})) continue;
        eachFits = false;
        reasons.push_back(fmt::format("{} has {}, which cannot fill whole rods (the rods that can be completed hold {}).",
                                      PieceText(kinds[k]), Pieces(counts[k]), sizes));
    }
    // Kinds that fit alone may still compete for rods: two colours of 4 pieces each fit a single
    // rod of 4, but not together. After a failure above this would fail too and add nothing.
    if (eachFits && !packing.Fits(counts))
        reasons.push_back("The level has too few rods of the right sizes for every colour to end in complete rods.");
}

}  // namespace

std::vector<std::string> ColumnSortLevelValidator::Validate(const ColumnSortLevelData& level) {
    std::vector<std::string> reasons;
    CheckRecord(level, reasons);
    // The set-up's own refusals, and what it leaves, only mean something for a sound record.
    if (!reasons.empty()) return reasons;
    // The model's set-up refuses a level by throwing; std::invalid_argument derives from
    // std::logic_error, so both become reasons here. Other exceptions pass through to the caller.
    try {
        // Checked in the file's own colours, which the colour order only renames.
        const ColumnSortLevelModel model = ColumnSortLevelModel::CreateForLevel(level, false);
        // Runs on a temporary copy just to learn whether the colour order covers the level;
        // `model` keeps the file's colours for the messages of CheckBoard, which is skipped if
        // this throws.
        ColumnSortLevelModel(model).ApplyColorsByOrder(ColumnSortConstants::ColorsOrder);
        CheckBoard(model, reasons);
    } catch (const std::logic_error& e) {
        reasons.emplace_back(e.what());
    }
    return reasons;
}

void ColumnSortLevelValidator::ThrowIfInvalid(const ColumnSortLevelData& level) { LevelRefusal::ThrowIfAny(Validate(level)); }

}  // namespace parlor::columnsort
