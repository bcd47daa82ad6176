/*
 * Reduces a level to what the solver needs: who covers whom, what is still on the field, the
 * tray's counts and the open objectives. The constructor works out the covering once from layers
 * and distances, and Collect then changes only the small per-board state. Copies of a board share
 * the fixed layout, which keeps them cheap for a search.
 */
#include "TRMPileBoard.h"

#include <algorithm>
#include <cmath>

#include "Game/Minigames/TripleMatch/Authoring/TRMGameItemsEditorConfig.h"

namespace parlor::triplematch {

namespace {

constexpr float FallbackRadius = 0.08f;

}  // namespace

TRMPileBoard::TRMPileBoard(const TRMLevelData& level, const TRMGameItemsEditorConfig& items) {
    auto layout = std::make_shared<Layout>();
    const std::size_t count = level.ItemDtos.size();
    layout->CoveredBy.resize(count);
    layout->Above.resize(count);
    std::vector<float> radii;
    int highestKind = 0;
    for (const ItemDto& item : level.ItemDtos) {
        layout->Kinds.push_back(item.ItemType);
        const float radius = items.GetItemRadius(item.ItemType);
        radii.push_back(radius > 0 ? radius : FallbackRadius);
        highestKind = std::max(highestKind, static_cast<int>(item.ItemType));
    }
    // Visits ordered pairs and records each cover in both directions, so CoveredBy and Above must
    // stay mirror images. Items of one layer never cover each other. Radii 0.1 and 0.15 overlap
    // below 0.8 * 0.25 = 0.2.
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            const ItemDto& low = level.ItemDtos[i];
            const ItemDto& high = level.ItemDtos[j];
            if (high.Layer <= low.Layer) continue;
            const float dx = high.Position.X - low.Position.X, dz = high.Position.Z - low.Position.Z;
            if (std::sqrt(dx * dx + dz * dz) < OverlapShare * (radii[i] + radii[j])) {
                layout->CoveredBy[i].push_back(static_cast<int>(j));
                layout->Above[j].push_back(static_cast<int>(i));
            }
        }
    }
    for (const ObjectiveDto& objective : level.ObjectiveDtos) {
        layout->ObjectiveKinds.push_back(objective.ItemType);
        _objectiveLeft.push_back(objective.Count);
        highestKind = std::max(highestKind, static_cast<int>(objective.ItemType));
    }
    _layout = std::move(layout);
    _onField.assign(count, 1);
    // Sized by the highest kind among items and objectives, so Collect can index it by kind
    // unchecked.
    _tray.assign(static_cast<std::size_t>(highestKind) + 1, 0);
}

bool TRMPileBoard::IsFree(int item) const {
    if (item < 0 || item >= ItemCount() || !IsOnField(item)) return false;
    // Covers keeps listing items after they are collected, so each must be checked against the
    // field.
    return std::ranges::none_of(Covers(item), [&](int above) { return IsOnField(above); });
}

int TRMPileBoard::TrayCountOf(TRMGameItemType kind) const {
    const auto k = static_cast<std::size_t>(kind);
    return k < _tray.size() ? _tray[k] : 0;
}

int TRMPileBoard::ObjectiveLeft(TRMGameItemType kind) const {
    for (std::size_t i = 0; i < _objectiveLeft.size(); ++i)
        if (_layout->ObjectiveKinds[i] == kind && _objectiveLeft[i] > 0) return _objectiveLeft[i];
    return 0;
}

bool TRMPileBoard::Collect(int item) {
    if (_solved || _failed || !IsFree(item)) return false;
    _onField[static_cast<std::size_t>(item)] = 0;
    const TRMGameItemType kind = KindOf(item);
    std::uint8_t& inTray = _tray[static_cast<std::size_t>(kind)];
    ++inTray;
    ++_trayTotal;
    // Merging comes before the overflow test: a third alike on a tray of six makes seven, then
    // four.
    if (inTray == MergeCount) {
        inTray = 0;
        _trayTotal -= MergeCount;
    }
    for (std::size_t i = 0; i < _objectiveLeft.size(); ++i) {
        if (_layout->ObjectiveKinds[i] != kind || _objectiveLeft[i] < 1) continue;
        --_objectiveLeft[i];
        break;
    }
    // With no objectives this holds at once, so the first collect wins.
    if (std::ranges::all_of(_objectiveLeft, [](int left) { return left < 1; })) _solved = true;
    else if (_trayTotal > MaxTrayItems) _failed = true;
    return true;
}

}  // namespace parlor::triplematch
