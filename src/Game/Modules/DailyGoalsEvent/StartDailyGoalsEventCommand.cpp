/*
 * Fills a new event container with goals in one pass. The pool is resolved to loaded configs,
 * filtered by the player's progress and sorted into buckets, keeping pool order. Four slots then
 * each try their buckets in turn and draw by weight among goals that don't repeat a mini-game
 * already taken. Each draw changes what later slots can pick, so slot order matters. The chosen
 * goals are reported to analytics last, once the list is final.
 */
#include "Game/Modules/DailyGoalsEvent/StartDailyGoalsEventCommand.h"

#include <algorithm>
#include <array>
#include <set>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEMinigameLevelCondition.h"
#include "Game/Modules/DailyGoalsEvent/DGETotalWinsCondition.h"
#include "Game/Modules/DailyGoalsEvent/DGEUnlockedGameCondition.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/core/Random.h"

namespace parlor {

namespace {

constexpr std::size_t BucketCount = 4;

// The mini-game a goal is bound to: wins of one mini-game. Other goals fit any spread.
std::optional<MiniGameType> SpecificMinigame(const DGEGoalConfig& config) {
    const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config.Goal.get());
    if (win && !win->AnyMinigame) return win->MinigameType;
    return std::nullopt;
}

}  // namespace

void StartDailyGoalsEventCommand::Init(ContextBase& context) {
    DailyGoalsCommand::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

bool StartDailyGoalsEventCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.EventConfig) {
        status.ReasonMessage = NoConfigMessage;
        return false;
    }
    if (_dailyGoalsContainer) {
        status.ReasonMessage = AlreadyCreatedMessage;
        return false;
    }
    return true;
}

// Each config owns a stretch of the range as long as its weight. With weights 20, 30 and 50, a
// drawn 19 picks the first, 20 the second and 50 the third. The sum is 64-bit so that adding many
// weights can't overflow, and is capped because the random source takes 32 bits.
const DGEGoalConfig* StartDailyGoalsEventCommand::DrawByWeight(const std::vector<const DGEGoalConfig*>& configs,
                                                              const RandomSource& random) {
    if (configs.empty()) return nullptr;
    if (configs.size() == 1) return configs.front();
    std::int64_t total = 0;
    for (const DGEGoalConfig* config : configs) total += config->DropChancePercentage;
    const std::int64_t r = total > 0 ? random(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX))) : 0;
    std::int64_t running = 0;
    for (const DGEGoalConfig* config : configs) {
        running += config->DropChancePercentage;
        if (r < running) return config;
    }
    return configs.back();
}

// All conditions must hold, so a goal without conditions qualifies. It reads the save without
// checking it, so the caller must have a meta container.
bool StartDailyGoalsEventCommand::Qualifies(const DGEGoalConfig& config) const {
    const LevelProgressionModel& levels = _gameMetaModelContainer->LevelProgressionModel;
    // Gives the progression only if the mini-game is listed, has progress in the save and is
    // unlocked; null otherwise.
    auto unlocked = [&](MiniGameType type) -> const LevelProgressionSequenceModel* {
        MinigameConfig* listed = nullptr;
        if (!_levelProgressionDataProvider->TryGetConfigForMinigame(type, listed)) return nullptr;
        const LevelProgressionSequenceModel* progression = levels.Find(type);
        return progression && progression->SequenceState == LevelSequenceState::Unlocked ? progression : nullptr;
    };
    for (const DGEGoalConditionPtr& condition : config.Conditions) {
        if (const auto* wins = dynamic_cast<const DGETotalWinsCondition*>(condition.get())) {
            if (levels.TotalLevelsWon < wins->RequiredTotalWins) return false;
        } else if (const auto* game = dynamic_cast<const DGEUnlockedGameCondition*>(condition.get())) {
            if (!unlocked(game->MinigameType)) return false;
        } else if (const auto* level = dynamic_cast<const DGEMinigameLevelCondition*>(condition.get())) {
            const LevelProgressionSequenceModel* progression = unlocked(level->MinigameType);
            if (!progression || progression->CurrentLevelIndex < level->RequiredLevelIndexMin) return false;
            // Both bounds are inclusive and a maximum of 0 means no upper limit: 5 to 10 accepts
            // level index 10 but not 11, while 5 to 0 accepts 5 and above.
            if (level->RequiredLevelIndexMax != 0 && progression->CurrentLevelIndex > level->RequiredLevelIndexMax)
                return false;
        }
    }
    return true;
}

void StartDailyGoalsEventCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    auto container = std::make_shared<DailyGoalsEventModelContainer>();
    // From here on the event counts as created, so a second start is refused even if no goal gets
    // drawn below.
    _containerService->SetContainer(container);
    _dailyGoalsContainer = container;

    std::array<std::vector<const DGEGoalConfig*>, BucketCount> buckets;
    for (const DGEGoalConfigReference& reference : params.EventConfig->GoalPool) {
        // A goal whose asset did not load is not in the game.
        DGEGoalConfig* config = nullptr;
        if (!_configService->TryGetConfig(reference.Id(), config)) continue;
        // Without a save no goal can qualify, and the event starts with an empty list.
        if (_gameMetaModelContainer && Qualifies(*config))
            buckets[static_cast<std::size_t>(config->BucketType)].push_back(config);
    }

    auto& goals = container->GoalsModel.GoalStates;
    goals.clear();
    std::set<MiniGameType> used;
    // One row per slot, buckets in order of preference. The first slot takes a General goal only
    // when Breadth yields none; the last two have no fallback.
    const std::array<std::vector<DGEBucketType>, 4> slots{{{DGEBucketType::Breadth, DGEBucketType::General},
                                                           {DGEBucketType::Depth, DGEBucketType::Breadth},
                                                           {DGEBucketType::General},
                                                           {DGEBucketType::Unique}}};
    const RandomSource random = _random ? _random : [](std::int32_t total) { return engine::Random::Range(0, total); };
    for (const auto& priorities : slots) {
        for (DGEBucketType bucket : priorities) {
            std::vector<const DGEGoalConfig*> diverse;
            for (const DGEGoalConfig* config : buckets[static_cast<std::size_t>(bucket)]) {
                const auto specific = SpecificMinigame(*config);
                // Once a goal bound to one mini-game is drawn, others bound to it are out for all
                // later slots, while unbound goals stay eligible.
                if (!specific || !used.contains(*specific)) diverse.push_back(config);
            }
            const DGEGoalConfig* drawn = DrawByWeight(diverse, random);
            // An empty draw moves on to the slot's next bucket; after the last one the slot stays
            // empty, so fewer than four goals can result.
            if (!drawn) continue;
            DGEActiveGoalData goal;
            goal.Config = DGEGoalConfigReference(SerializableGuid(drawn->Id()));
            goals.push_back(std::move(goal));
            // Removes every occurrence, so a goal the pool lists twice still can't be drawn twice.
            for (auto& list : buckets) std::erase(list, drawn);
            if (const auto specific = SpecificMinigame(*drawn)) used.insert(*specific);
            break;
        }
    }

    // The reported number is the place in the list, not the slot: if the second slot stayed empty,
    // the third slot's goal is served as number 2.
    for (std::size_t i = 0; i < goals.size(); ++i)
        _analyticsService->TrackDailyGoalServed(*goals[i].Config.Get(_configService), static_cast<std::int32_t>(i + 1),
                                                params.EventConfig->Id(), params.EventData.StartTime);
}

}  // namespace parlor
