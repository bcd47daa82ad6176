/*
 * Checks a level and builds its play state in two passes. The check pass works on a copy: it takes
 * the shared capacity, fills random units and veils, renames the colours, counts them, builds
 * trial bottles and looks for a first pour, stopping at the first step that fails. The prepared
 * copy travels in the status to the execute pass, which copies it again, offers it to the colour
 * variant command and builds the container's bottles from it. The order matters, since renaming
 * and counting need real colours in place of the random marker.
 */
#include "Game/Minigames/LiquidSort/Commands/SetupLiquidSortLevelCommand.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "Contexts/ContextBase.h"
#include "Game/Core/Levels/LevelRefusal.h"
#include "Game/Minigames/ColumnSort/RodElementType.h"
#include "Game/Minigames/ColumnSort/RodType.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSApplyColorVariantCommand.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortConstants.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Utilities/SeededRandom.h"

namespace parlor::liquidsort {

namespace {

using columnsort::RodData;
using columnsort::RodElement;
using columnsort::RodItemColor;
using columnsort::RodType;

bool Contains(const std::vector<RodItemColor>& colors, RodItemColor color) {
    return std::find(colors.begin(), colors.end(), color) != colors.end();
}

// Does nothing when the colour is absent; a list that names a colour twice keeps the later entry.
void RemoveFirst(std::vector<RodItemColor>& colors, RodItemColor color) {
    const auto it = std::find(colors.begin(), colors.end(), color);
    if (it != colors.end()) colors.erase(it);
}

// Keeps the order of first appearance, which the seeded draws below depend on when they index such
// a list.
void AddDistinct(std::vector<RodItemColor>& colors, RodItemColor color) {
    if (!Contains(colors, color)) colors.push_back(color);
}

// The colours of the rod's units in slot order, without the colour of its veil.
std::vector<RodItemColor> ColorsOfRod(const RodData& rod) {
    std::vector<RodItemColor> colors;
    for (const RodElement& slot : rod.Items)
        if (slot.IsPiece()) AddDistinct(colors, slot.ItemData.Color);
    return colors;
}

// Falls back to the colour's number when it has no name, so a refusal still tells which colour it
// means.
std::string ColorName(RodItemColor color) {
    const std::string_view name = columnsort::RodItemColorName(color);
    return name.empty() ? std::to_string(static_cast<int>(color)) : std::string(name);
}

// Always false, so a check can set its reason and leave in one return statement.
bool Fail(std::string& reason, std::string text) {
    reason = std::move(text);
    return false;
}

// Fills `level` from `level` itself, or leaves it as it was when the fill fails.
bool Fill(LiquidSortLevelData& level, int capacity, std::string& reason) {
    struct RandomSlot {
        std::size_t rod, slot;
    };
    std::vector<RandomSlot> randomSlots;
    std::vector<std::pair<RodItemColor, int>> counts;  // in order of first appearance
    for (std::size_t r = 0; r < level.Rods.size(); ++r)
        for (std::size_t s = 0; s < level.Rods[r].Items.size(); ++s) {
            const RodElement& slot = level.Rods[r].Items[s];
            if (!slot.IsPiece()) continue;
            // Random units have no colour yet, so they are remembered by position and stay out of
            // the counts.
            if (slot.ItemData.Color == RodItemColor::Random) {
                randomSlots.push_back({r, s});
                continue;
            }
            const auto it = std::ranges::find(counts, slot.ItemData.Color, &std::pair<RodItemColor, int>::first);
            if (it == counts.end()) counts.emplace_back(slot.ItemData.Color, 1);
            else ++it->second;
        }
    std::vector<std::size_t> randomVeils;
    for (std::size_t r = 0; r < level.Rods.size(); ++r)
        if (level.Rods[r].Type == RodType::Covered && level.Rods[r].CoverData().Color == RodItemColor::Random) randomVeils.push_back(r);
    // Nothing random means nothing to fill, even when a colour is short of units; CheckColorCounts
    // refuses that later.
    if (randomSlots.empty() && randomVeils.empty()) return true;

    // One generator serves the group colours, the shuffle and the veils, in that order. Adding,
    // dropping or reordering a draw changes the board a seed gives.
    SeededRandom random(level.Seed());
    std::vector<RodItemColor> pool;
    if (level.RandomColors && !level.RandomColors->empty()) {
        pool = *level.RandomColors;
    } else {
        for (const RodItemColor color : columnsort::RodItemColorValues())
            if (color != RodItemColor::Random) pool.push_back(color);
    }
    // Matters for a level's own list, which may name the marker; the list built from the known
    // colours leaves it out already.
    RemoveFirst(pool, RodItemColor::Random);

    std::vector<RodItemColor> fill;
    // Colours already on the board are topped up first and taken from the pool. At capacity 4, a
    // colour with 3 placed units adds 1 entry; one with 4 or more adds none.
    for (const auto& [color, count] : counts) {
        if (count < capacity) fill.insert(fill.end(), static_cast<std::size_t>(capacity - count), color);
        RemoveFirst(pool, color);
    }
    // Random slots left over after the top-ups. Ten slots and 2 top-up units leave 8, which at
    // capacity 4 is two groups of a new colour each.
    const int surplus = static_cast<int>(randomSlots.size()) - static_cast<int>(fill.size());
    if (surplus > 0) {
        // The capacity test comes first because it guards the remainder. At capacity 4, a surplus
        // of 9 is refused as 1 too many, since a new colour must come as a full group.
        if (capacity <= 0 || surplus % capacity != 0)
            return Fail(reason, fmt::format("Level Randoms can not be filled up. ({} too many.)", capacity > 0 ? surplus % capacity : surplus));
        for (int group = 0; group < surplus / capacity; ++group) {
            if (pool.empty()) return Fail(reason, "Not enough colors in random pool to fill up randoms.");
            // The draw serves as an index into the pool, which was just found not empty. The drawn
            // colour then leaves the pool, so the next group draws from what remains.
            const RodItemColor color = pool[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(pool.size())))];
            fill.insert(fill.end(), static_cast<std::size_t>(capacity), color);
            RemoveFirst(pool, color);
        }
    }
    // Shuffles from the end so that top-ups and groups do not stay in blocks. With 4 entries it
    // draws from 4, then 3, then 2; a draw equal to the lowered n leaves that entry in place.
    for (std::size_t n = fill.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(n)));
        --n;
        std::swap(fill[n], fill[k]);
    }
    // Fill entries past the random slots stay unused; the colour count check refuses the level.
    for (std::size_t j = 0; j < randomSlots.size(); ++j)
        level.Rods[randomSlots[j].rod].Items[randomSlots[j].slot].ItemData.Color = fill[j];

    // Collected after the units are written, so the veils choose among the colours really on the
    // board.
    std::vector<RodItemColor> levelColors;
    for (const RodData& rod : level.Rods)
        for (const RodItemColor color : ColorsOfRod(rod)) AddDistinct(levelColors, color);
    std::vector<RodItemColor> assigned;
    // Caps how many different colours the random veils take together; zero or less means no cap.
    // Veils with a colour set in the level do not count towards it.
    const int limit = level.CoverUcc;
    for (const std::size_t r : randomVeils) {
        RodData& rod = level.Rods[r];
        const std::vector<RodItemColor> onRod = ColorsOfRod(rod);
        const std::string noneLeft = fmt::format(
            "Cannot resolve Random cover for rod {}: no valid colors available (all level colors are present on the rod).", r);
        std::vector<RodItemColor> candidates;
        // Below the cap a veil takes a level colour no random veil has yet, and never one on its
        // own rod. With a cap of 2, red assigned, and red, blue and green on the level, a rod
        // holding blue can only get green.
        if (limit <= 0 || static_cast<int>(assigned.size()) < limit) {
            for (const RodItemColor color : levelColors)
                if (!Contains(onRod, color) && (limit <= 0 || !Contains(assigned, color))) candidates.push_back(color);
            // No new colour fits this rod, so one that is already assigned may be shared before
            // the level is refused.
            if (candidates.empty() && limit > 0)
                for (const RodItemColor color : assigned)
                    if (!Contains(onRod, color)) candidates.push_back(color);
            if (candidates.empty()) return Fail(reason, noneLeft);
        } else {
            // The cap is reached: only assigned colours remain, again without those on the rod.
            for (const RodItemColor color : assigned)
                if (!Contains(onRod, color)) candidates.push_back(color);
            if (candidates.empty())
                return Fail(reason, fmt::format("Cannot resolve Random cover for rod {}: no valid colors available from assigned cover "
                                                "colors (all assigned colors are present on the rod). Cover UCC limit: {}",
                                                r, limit));
        }
        const RodItemColor color = candidates[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(candidates.size())))];
        // Without a cap the list stays empty, so veils may repeat a colour freely.
        if (limit > 0) AddDistinct(assigned, color);
        rod.SetCoverData({rod.CoverData().Id, color});
    }
    return true;
}

}  // namespace

// Both passes read their configs through the pointer taken here, so this must run before either of
// them.
void SetupLiquidSortLevelCommand::Init(ContextBase& context) {
    LiquidSortCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
}

bool SetupLiquidSortLevelCommand::GetCapacity(const LiquidSortLevelData& level, int& capacity, std::string& reason) {
    // A kind the game does not know would read as something else (a slot of type 99 as empty).
    for (std::size_t r = 0; r < level.Rods.size(); ++r) {
        const RodData& rod = level.Rods[r];
        if (columnsort::RodTypeName(rod.Type).empty())
            return Fail(reason, fmt::format("Unknown bottle type: {} (bottle {})", static_cast<int>(rod.Type), r));
        for (const RodElement& slot : rod.Items)
            if (columnsort::RodElementTypeName(slot.ElementType).empty())
                return Fail(reason, fmt::format("Unknown bottle slot type: {} (bottle {})", static_cast<int>(slot.ElementType), r));
    }
    // The first bottle sets the size the others must match. A level without bottles passes with 0
    // and goes through the next steps unchanged until CheckPlayable refuses it.
    capacity = level.Rods.empty() ? 0 : level.Rods.front().Capacity();
    for (std::size_t r = 1; r < level.Rods.size(); ++r)
        if (level.Rods[r].Capacity() != capacity)
            return Fail(reason, fmt::format("Bottle {} has {} slots and bottle 0 has {}; a level's bottles share one capacity", r,
                                            level.Rods[r].Capacity(), capacity));
    return true;
}

// Fills a separate copy and moves its rods back only on success. A veil can fail after the random
// units were already written, and the caller's level must not keep such a half-done fill.
bool SetupLiquidSortLevelCommand::ReplaceRandomRods(LiquidSortLevelData& level, int capacity, std::string& reason) {
    LiquidSortLevelData work(level.LevelGuid());
    work.CopyFrom(level);
    if (!Fill(work, capacity, reason)) return false;
    level.Rods = std::move(work.Rods);
    return true;
}

// Builds the whole mapping before it renames anything, so a colour that is both an old and a new
// name is not renamed twice. Units appearing as blue, red, blue give blue the first entry of
// ColorsOrder and red the second.
bool SetupLiquidSortLevelCommand::ApplyColorsDueToOrder(LiquidSortLevelData& level, std::string& reason) {
    std::map<RodItemColor, RodItemColor> mapping;
    for (const RodData& rod : level.Rods)
        for (const RodElement& slot : rod.Items)
            if (slot.IsPiece() && !mapping.contains(slot.ItemData.Color)) {
                // Keeps the index below inside ColorsOrder; the mapping's size is also the next
                // free position.
                if (mapping.size() == LiquidSortConstants::ColorsOrder.size())
                    return Fail(reason, fmt::format("The level uses more than {} colors", LiquidSortConstants::ColorsOrder.size()));
                mapping.emplace(slot.ItemData.Color, LiquidSortConstants::ColorsOrder[mapping.size()]);
            }
    // A veil's colour must also be the colour of some unit. Refusing it here lets the lookups
    // below rely on finding their key.
    for (const RodData& rod : level.Rods)
        if (rod.Type == RodType::Covered && !mapping.contains(rod.CoverData().Color))
            return Fail(reason, fmt::format("Color {} not found in used colors", ColorName(rod.CoverData().Color)));
    for (RodData& rod : level.Rods) {
        for (RodElement& slot : rod.Items)
            if (slot.IsPiece()) slot.ItemData.Color = mapping.at(slot.ItemData.Color);
        if (rod.Type == RodType::Covered) rod.SetCoverData({rod.CoverData().Id, mapping.at(rod.CoverData().Color)});
    }
    return true;
}

// Catches colours with too many units as well as too few, including top-ups that found no random
// slot. Only colours that appear are counted, so a colour without units is no error.
bool SetupLiquidSortLevelCommand::CheckColorCounts(const LiquidSortLevelData& level, int capacity, std::string& reason) {
    std::vector<std::pair<RodItemColor, int>> counts;
    for (const RodData& rod : level.Rods)
        for (const RodElement& slot : rod.Items) {
            if (!slot.IsPiece()) continue;
            const auto it = std::ranges::find(counts, slot.ItemData.Color, &std::pair<RodItemColor, int>::first);
            if (it == counts.end()) counts.emplace_back(slot.ItemData.Color, 1);
            else ++it->second;
        }
    for (const auto& [color, count] : counts)
        if (count != capacity)
            return Fail(reason, fmt::format("Color {} has {} units; every color needs {}, the bottles' capacity", ColorName(color), count,
                                            capacity));
    return true;
}

// Used by the check on a trial list and by the execute pass on the container's list. On a refusal
// the list keeps the bottles built before the failing one, so it is only usable after a true
// result.
bool SetupLiquidSortLevelCommand::CreateBottleModels(const LiquidSortLevelData& level, const LiquidSortViewConfig& viewConfig,
                                                     ConfigService* configService,
                                                     std::vector<std::shared_ptr<BottleModel>>& bottles, std::string& reason) {
    bottles.clear();
    const auto colorConfig = [&](const columnsort::RodItemData& item, BottleItemConfigReference& reference) {
        BottleItemConfig* config = nullptr;
        if (!viewConfig.TryGetItemView(item.Id, item.Color, config, configService))
            return Fail(reason, fmt::format("No color config for {} of kind {}", ColorName(item.Color), static_cast<int>(item.Id)));
        reference = BottleItemConfigReference::From(config);
        return true;
    };
    for (const RodData& rod : level.Rods) {
        auto bottle = std::make_shared<BottleModel>();
        for (const RodElement& slot : rod.Items) {
            // Added before the unit test, so an empty slot keeps its place and the bottle's
            // capacity equals the rod's.
            BottleItemModel& item = bottle->Items.emplace_back();
            if (!slot.IsPiece()) continue;
            item.IsHidden = slot.ElementType == columnsort::RodElementType::HiddenItem;
            if (!colorConfig(slot.ItemData, item.Config)) return false;
        }
        bottle->IsFrozen = rod.Type == RodType::Frozen;
        // The veil's colour goes through the same lookup as the units, so a veil without a colour
        // config refuses the level too.
        if (rod.Type == RodType::Covered) {
            BottleItemConfigReference veil;
            if (!colorConfig(rod.CoverData(), veil)) return false;
            bottle->CoverModel = BottleCoverModel(std::move(veil));
        }
        bottles.push_back(std::move(bottle));
    }
    return true;
}

// The order decides the reason given: a solved board is reported as solved, even if it allows no
// pour.
bool SetupLiquidSortLevelCommand::CheckPlayable(LiquidSortRules::Bottles bottles, std::string& reason) {
    if (bottles.empty()) return Fail(reason, "The level has no bottles.");
    // GetCapacity only asks that the bottles agree with each other; here they must also have the
    // game's fixed size.
    for (std::size_t b = 0; b < bottles.size(); ++b)
        if (bottles[b]->Capacity() != LiquidSortConstants::BottleCapacity)
            return Fail(reason, fmt::format("Bottle {} holds {} units; a bottle holds {}.", b, bottles[b]->Capacity(),
                                            LiquidSortConstants::BottleCapacity));
    if (LiquidSortRules::IsSolved(bottles)) return Fail(reason, LevelRefusal::StartsSolvedMessage);
    // Tries each pair in both directions, since a pour from one bottle to another says nothing
    // about the way back. The first legal pour ends the search and its plan is dropped.
    for (std::size_t from = 0; from < bottles.size(); ++from)
        for (std::size_t to = 0; to < bottles.size(); ++to) {
            PourPlan plan;
            if (from != to && LiquidSortRules::CanPour(*bottles[from], *bottles[to], plan)) return true;
        }
    return Fail(reason, LevelRefusal::StartsLostMessage);
}

bool SetupLiquidSortLevelCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.LevelData) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    const auto* viewConfig = _configService->GetConfigSingleton<LiquidSortViewConfig>();
    if (!viewConfig) {
        status.ReasonMessage = NoViewConfigMessage;
        return false;
    }
    // The steps below change the level in place, so they get a copy and the caller's level stays
    // as it was.
    auto copy = std::make_shared<LiquidSortLevelData>(params.LevelData->LevelGuid());
    copy->CopyFrom(*params.LevelData);
    int capacity = 0;
    std::vector<std::shared_ptr<BottleModel>> bottles;
    // Each step relies on the ones before it, and the first failure skips the rest, so the reason
    // in the status is the one that step gave.
    if (!GetCapacity(*copy, capacity, status.ReasonMessage) || !ReplaceRandomRods(*copy, capacity, status.ReasonMessage) ||
        !ApplyColorsDueToOrder(*copy, status.ReasonMessage) || !CheckColorCounts(*copy, capacity, status.ReasonMessage) ||
        !CreateBottleModels(*copy, *viewConfig, _configService, bottles, status.ReasonMessage) ||
        !CheckPlayable(bottles, status.ReasonMessage))
        return false;
    // Set only when every step passed. The trial bottles are dropped; the execute pass builds its
    // own.
    status.PreparedLevel = std::move(copy);
    return true;
}

// Needs a status from a passed check: the level, the prepared level and the view config are used
// without another test.
void SetupLiquidSortLevelCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    const auto* viewConfig = _configService->GetConfigSingleton<LiquidSortViewConfig>();
    auto copy = std::make_shared<LiquidSortLevelData>(params.LevelData->LevelGuid());
    // A second copy, so a colour variant can recolour it while the prepared level in the status
    // keeps its colours.
    copy->CopyFrom(*status.PreparedLevel);
    ExecuteIfAllowedNow(LQSApplyColorVariantCommandExtensions::GetLQSApplyColorVariantCommand(*_commandService, copy));

    auto container = std::make_shared<LiquidSortModelContainer>();
    container->ViewConfig = viewConfig;
    // The container keeps the level as it was passed in; the filled and renamed colours live only
    // in its bottles.
    container->LevelData = params.LevelData;
    container->TutorialSteps = params.LevelData->TutorialSteps().value_or(std::vector<TutorialStep>{});
    container->LayoutId = params.LevelData->LayoutId;
    std::string reason;
    CreateBottleModels(*copy, *viewConfig, _configService, container->Bottles, reason);  // the check built the same colours
    const int count = static_cast<int>(container->Bottles.size());
    // The rows come from the layout config, chosen by bottle count, layout id and seed, or from
    // the default distribution when there is no such config.
    const auto* layouts = _configService->GetConfigSingleton<LiquidSortLayoutConfig>();
    container->PlatformSizes = layouts ? layouts->GetLayout(count, container->LayoutId, params.LevelData->Seed()).Platforms()
                                       : LiquidSortLayoutConfig::ComputeDefaultDistribution(count, LiquidSortLayoutConfig::DefaultMostPerRow,
                                                                                            LiquidSortLayoutConfig::DefaultMostRows);
    // A level left behind by a start that did not end it is replaced, never a reason to fail.
    DestroyContainer(typeid(LiquidSortModelContainer));
    // Comes last, once the bottles and rows are filled in and the old container is gone.
    CreateContainer(container);
}

}  // namespace parlor::liquidsort
