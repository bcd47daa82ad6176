/*
 * Swaps the colours of a level about to be played according to a generated permutation and writes
 * that permutation to the save record. The check gathers the distinct colours and refuses when
 * another mechanism already varies the level or the variant is not active. Execution relies on
 * what the check established: level data, a meta container and a progression that are not null,
 * and at least two colours.
 */
#include "Game/Minigames/LiquidSort/Commands/LQSApplyColorVariantCommand.h"

#include <climits>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/LiquidSort/Utils/LQSColorVariantApplier.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantApplication.h"
#include "engine/core/Random.h"

namespace parlor::liquidsort {

void LQSApplyColorVariantCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _seedColorVariantDataProvider = context.TryGetService<SeedColorVariantDataProvider>();
}

bool LQSApplyColorVariantCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.LevelData) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    if (SeedColorVariantRules::IsSeedRotationActive(params.LevelData->ServedLayoutCount())) {
        status.ReasonMessage = SeedRotationMessage;
        return false;
    }
    // A null container yields a null progression, so both cases end in the same refusal below.
    const LevelProgressionSequenceModel* progression =
        _gameMetaModelContainer ? _gameMetaModelContainer->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort)
                                : nullptr;
    // The null tests must come first, as the call dereferences both pointers. The level is passed
    // as index + 1, the same number that execution later records.
    if (!progression || !_seedColorVariantDataProvider ||
        !_seedColorVariantDataProvider->IsVariantActive(MiniGameType::LiquidSort, progression->CurrentLevelIndex + 1,
                                                        progression->AttemptCount)) {
        status.ReasonMessage = NotActiveMessage;
        return false;
    }
    status.DistinctColors = LQSColorVariantApplier::GetDistinctColors(*params.LevelData);
    // A single colour can only map to itself, so no visible variant exists.
    if (status.DistinctColors.size() < 2) {
        status.ReasonMessage = FewColorsMessage;
        return false;
    }
    return true;
}

void LQSApplyColorVariantCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    LiquidSortLevelData& level = *params.LevelData;
    SeedColorVariantModel& record = _gameMetaModelContainer->SeedColorVariantModel;
    // The last mapping counts only if it was made for this same level. The pointer looks into the
    // record, so it must be used before Record updates that record.
    const SeedColorVariantPermutation::Permutation* previous =
        record.LastVariantLevelId.Value() == level.LevelGuid() ? &record.LastVariantMapping : nullptr;
    // A fresh generator per variant, so variants do not repeat from run to run.
    SeedColorVariantPermutation::Rng rng(static_cast<std::uint32_t>(engine::Random::Range(0, INT_MAX)));
    const auto colors = std::span<const columnsort::RodItemColor>(status.DistinctColors);
    auto mapping = SeedColorVariantPermutation::Generate(static_cast<std::int32_t>(colors.size()), previous, rng);
    // With no mapping, the level keeps its colours and the record stays as it was.
    if (!mapping) return;
    std::vector<columnsort::RodItemColor> targets(colors.size());
    // The mapping holds indexes into the colour list: colours A, B, C with mapping 2, 0, 1 get
    // targets C, A, B.
    for (std::size_t i = 0; i < colors.size(); ++i) targets[i] = colors[static_cast<std::size_t>((*mapping)[i])];
    LQSColorVariantApplier::Apply(level, colors, targets);

    const auto* progression = _gameMetaModelContainer->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort);
    SeedColorVariantApplication::Level played{MiniGameType::LiquidSort, level.LevelGuid(), progression->CurrentLevelIndex + 1,
                                              progression->AttemptCount, level.ServedLayoutCount()};
    // The variant carries the raw indexes as well as pairs built with colour names.
    SeedColorVariantApplication::Variant variant{*mapping, SeedColorVariantMapPairs::Build(colors, std::span<const std::int32_t>(*mapping),
                                                                                            [](columnsort::RodItemColor color) {
                                                                                                return columnsort::RodItemColorName(color);
                                                                                            })};
    SeedColorVariantApplication::Record(record, played, variant);
}

}  // namespace parlor::liquidsort
