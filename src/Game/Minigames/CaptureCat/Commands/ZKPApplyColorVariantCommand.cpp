/*
 * Permutes the colours of a level in place for the current attempt and records the permutation.
 * The check leaves the list of distinct colours in the status, and the execution uses that same
 * list to size the permutation, to apply it and to describe it in the record. The execution reads
 * the meta container and the progression without null tests, because the check refuses when either
 * is absent.
 */
#include "Game/Minigames/CaptureCat/Commands/ZKPApplyColorVariantCommand.h"

#include <climits>
#include <span>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/CaptureCat/Utils/CtcColorVariantApplier.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantApplication.h"

namespace parlor::capturecat {

void ZKPApplyColorVariantCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _seedColorVariantDataProvider = context.TryGetService<SeedColorVariantDataProvider>();
}

bool ZKPApplyColorVariantCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.LevelData) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    const LevelProgressionSequenceModel* progression =
        _gameMetaModelContainer ? _gameMetaModelContainer->LevelProgressionModel.GetMinigameProgression(MiniGameType::CaptureCat) : nullptr;
    // The level is passed as its index plus one, so index 4 asks about level 5. The execution
    // records the level with the same offset.
    if (!progression || !_seedColorVariantDataProvider ||
        !_seedColorVariantDataProvider->IsVariantActive(MiniGameType::CaptureCat, progression->CurrentLevelIndex + 1, progression->AttemptCount)) {
        status.ReasonMessage = NotActiveMessage;
        return false;
    }
    status.DistinctColors = CtcColorVariantApplier::GetDistinctColors(*params.LevelData);
    // A single colour has nothing to be exchanged with.
    if (status.DistinctColors.size() < 2) {
        status.ReasonMessage = FewColorsMessage;
        return false;
    }
    return true;
}

void ZKPApplyColorVariantCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    CaptureCatLevelData& level = *params.LevelData;
    SeedColorVariantModel& record = _gameMetaModelContainer->SeedColorVariantModel;
    // The last mapping is a constraint only if it was recorded for this same level; after a
    // different level no previous mapping is passed.
    const SeedColorVariantPermutation::Permutation* previous =
        record.LastVariantLevelId.Value() == level.LevelGuid() ? &record.LastVariantMapping : nullptr;
    // A fresh generator per variant, drawn from the game's random source, which tests seed.
    SeedColorVariantPermutation::Rng rng(static_cast<std::uint32_t>(engine::Random::Range(0, INT_MAX)));
    const auto colors = std::span<const CtcColor>(status.DistinctColors);
    auto mapping = SeedColorVariantPermutation::Generate(static_cast<std::int32_t>(colors.size()), previous, rng);
    // Without a mapping neither the level's colours nor the record has been changed.
    if (!mapping) return;
    CtcColorVariantApplier::Apply(level, colors, std::span<const std::int32_t>(*mapping));

    const auto* progression = _gameMetaModelContainer->LevelProgressionModel.GetMinigameProgression(MiniGameType::CaptureCat);
    SeedColorVariantApplication::Level played{MiniGameType::CaptureCat, level.LevelGuid(), progression->CurrentLevelIndex + 1,
                                              progression->AttemptCount, std::nullopt};
    SeedColorVariantApplication::Variant variant{
        *mapping, SeedColorVariantMapPairs::Build(colors, std::span<const std::int32_t>(*mapping), [](CtcColor color) { return CtcColorName(color); })};
    // Comes last because previous may point into this record, and Generate has to read the old
    // mapping before a new one replaces it.
    SeedColorVariantApplication::Record(record, played, variant);
}

}  // namespace parlor::capturecat
