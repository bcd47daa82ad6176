/*
 * Builds the play button of a mini-game by picking a prefab to match the next level's difficulty.
 * Setup changes the parameters, which queues BuildButtonAsync as a prepare task; that asks
 * NextDifficulty for the look, creates it and stretches it over its container. Builds can overlap,
 * so a generation counter decides which result is kept. Init has to supply the services before a
 * build can make a look.
 */
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Components/PlayMinigame/PlayMinigameButtonVariationWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameButtonVariationWidgetExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void PlayMinigameLevelButtonWidget::SetViews(std::vector<ButtonEntry> buttonEntries, engine::Transform* buttonContainer) {
    _buttonEntries = std::move(buttonEntries);
    _buttonContainer = buttonContainer;
}

void PlayMinigameLevelButtonWidget::Setup(MiniGameType miniGameType) {
    auto params = std::make_shared<Param>();
    params->MiniGameType = miniGameType;
    SetParams(std::move(params));
}

void PlayMinigameLevelButtonWidget::Init(ContextBase& context) {
    _prefabFactory = &context.GetService<IPrefabFactoryService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

void PlayMinigameLevelButtonWidget::OnParamsChanged() {
    if (Params()) AddPrepareTask(BuildButtonAsync());
}

// Does nothing while no look is in place, as during a build.
void PlayMinigameLevelButtonWidget::PlayAppearAnimation() {
    if (PlayMinigameButtonVariationWidget* variation = _playVariationInstance.Get()) variation->PlayAppearAnimation();
}

// Asks the start command whether it could run and reads the difficulty from the level entry in the
// status it fills in. A missing command service, parameters, status or entry, or a refusal, gives
// Normal.
LevelDifficulty PlayMinigameLevelButtonWidget::NextDifficulty() const {
    CommandService* commands = Commands();
    if (!commands || !Params()) return LevelDifficulty::Normal;
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(*commands, Params()->MiniGameType);
    std::shared_ptr<const StartMinigameCommandStatus> status;
    if (!start.CanExecute(status, false) || !status || !status->LevelSequenceEntry) return LevelDifficulty::Normal;
    return status->LevelSequenceEntry->Difficulty;
}

engine::Task<void> PlayMinigameLevelButtonWidget::BuildButtonAsync() {
    // The old look goes before the new one is made, so two never show together.
    if (PlayMinigameButtonVariationWidget* previous = _playVariationInstance.Get()) GetEngine().Destroy(&previous->GetGameObject());
    _playVariationInstance = nullptr;
    // Each build takes a new number before it can suspend. If build 1 is still waiting when build
    // 2 starts, the counter stands at 2, so build 1 finds itself outdated on resuming.
    const int generation = ++_buildGeneration;
    if (!_prefabFactory || !_levelProgressionDataProvider) co_return;

    const LevelDifficulty difficulty = NextDifficulty();
    // The first entry with the difficulty wins. With no match the widget stays without a look,
    // since the previous one has already been removed.
    const auto entry = std::ranges::find_if(_buttonEntries, [difficulty](const ButtonEntry& e) { return e.Difficulty == difficulty; });
    if (entry == _buttonEntries.end()) co_return;

    // The widget can be destroyed while the look is being made, so both the click handler and the
    // code after the await go through this reference.
    engine::Ref<PlayMinigameLevelButtonWidget> self(this);
    engine::GameObject* parent = _buttonContainer ? &_buttonContainer->GetGameObject() : &GetGameObject();
    engine::Task<PlayMinigameButtonVariationWidget*> making = PlayMinigameButtonVariationWidgetExtensions::InstantiateSetupAsync(
        entry->ButtonReference, *_prefabFactory, engine::Vector3::Zero(), parent,
        [self] {
            if (PlayMinigameLevelButtonWidget* widget = self.Get()) widget->Clicked.Emit(*widget);
        },
        _levelProgressionDataProvider->GetLevelIndex(Params()->MiniGameType));
    PlayMinigameButtonVariationWidget* variation = co_await making;
    // This check has to precede the generation test, which reads a member of the widget.
    if (!self || !variation) co_return;
    // A later set-up has started a build of its own: this look is already out of date.
    if (generation != _buildGeneration) {
        GetEngine().Destroy(&variation->GetGameObject());
        co_return;
    }
    _playVariationInstance = variation;
    if (engine::RectTransform* rect = variation->GetGameObject().EnsureRectTransform()) {
        // Anchors at opposite corners with zero offsets make the look fill its parent: in a 300 by
        // 120 container it becomes 300 by 120 and follows later size changes.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

}  // namespace parlor
