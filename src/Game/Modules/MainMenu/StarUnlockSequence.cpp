/*
 * Turns a star reward into one timed tween sequence. Play has StarUnlockPlan split the reward into
 * entries, then appends steps for each entry that scroll, fly, land and unlock, then the flight
 * beyond the games, then a closing step that gives scrolling back. Steps hold an entry's index and
 * a Ref to the component, so a step whose component or entry is gone does nothing. All flights
 * share one emitter, one arrival connection and one attractor, so each flight has to be stopped
 * before the next Emit connects its own handler.
 */
#include "Game/Modules/MainMenu/StarUnlockSequence.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Game/Modules/MainMenu/StarUnlockPlan.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

void StarUnlockSequence::OnDestroy() {
    _sequence.Kill();
    _scrollGlide.Kill();
    StopEmitter();
}

// Null past the end, so a step holding an index from an earlier Play cannot read outside the
// current entries.
UnlockSequenceEntry* StarUnlockSequence::EntryAt(std::size_t index) { return index < _entries.size() ? &_entries[index] : nullptr; }

void StarUnlockSequence::Play(MultiGameplayScrollView& grid, int starRewardCount) {
    _sequence.Kill();
    _scrollGlide.Kill();
    // Runs before _grid is replaced: StopEmitter reaches the emitter through _grid, which must
    // still be the grid of the earlier run.
    StopEmitter();
    _grid = &grid;
    _entries.clear();
    PARLOR_TEST_SEAM(_arrivedStars = 0;)
    LevelProgressionDataProvider* progression = grid.Progression();
    if (!progression || starRewardCount <= 0) return;
    _hapticsService = grid.Context() ? grid.Context()->TryGetService<IHapticsService>() : nullptr;
    const std::vector<MinigameConfig*>& minigames = grid.Minigames();
    std::vector<StarUnlockPlan::Game> games;
    std::optional<int> unlocking;
    const std::optional<MiniGameType> unlockingGame = progression->UnlockingMiniGame();
    for (std::size_t i = 0; i < minigames.size(); ++i) {
        const auto local = progression->GetLocalUnlockProgress(minigames[i]->MiniGameType);
        // One element per minigame in the grid's order, so an index in the plan is also the card's
        // data index and an index into Minigames().
        games.push_back({local.first, local.second});
        // Stays empty when no game is unlocking or the grid does not list it; the plan then treats
        // the stars as won past the last game.
        if (unlockingGame && minigames[i]->MiniGameType == *unlockingGame) unlocking = static_cast<int>(i);
    }
    const LevelProgressionModel* model = progression->Model();
    const std::int32_t beyondCount = model ? model->BeyondContentStarCount : 0;
    // For example, progress 5 of 5 and 2 of 10, with the second game unlocking and 4 stars won:
    // the second game takes 2 (from 0 to 2), the remaining 2 go back to the first (from 3 to 5),
    // and only the first is marked to unlock.
    StarUnlockPlan plan = StarUnlockPlan::Make(games, unlocking, beyondCount, starRewardCount);
    _entries = std::move(plan.Entries);
    const int beyond = plan.BeyondContentStars;
    // Entries run earliest first, so the last one is the furthest game the stars reached. The top
    // bar shows its count from before the win until Fly switches the bar to the card being filled.
    if (!_entries.empty()) grid.ShowTopProgress(_entries.back().StarsBeforeAnim, _entries.back().MaxStars);
    for (UnlockSequenceEntry& entry : _entries) {
        entry.CellView = grid.FindCard(entry.DataIndex);
        if (MultiGameplayCellView* card = entry.CellView.Get()) card->SetCurrentState(LevelSequenceState::Unlocking);
    }
    // Stays off until the closing step, so the player cannot drag the list away from the card the
    // stars fly to.
    grid.SetScrollRectEnabled(false);

    engine::Ref<StarUnlockSequence> self(this);
    _sequence = engine::Tweens::Sequence();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Captures the index and not the entry's address, because a later Play replaces the
        // vector.
        _sequence.AppendCallback([self, i] {
            StarUnlockSequence* sequence = self.Get();
            UnlockSequenceEntry* entry = sequence ? sequence->EntryAt(i) : nullptr;
            if (!entry) return;
            if (MultiGameplayCellView* card = entry->CellView.Get()) card->ShowProgress(entry->StarsBeforeAnim, entry->MaxStars);
            sequence->ScrollTo(*entry);
        });
        _sequence.AppendInterval(ScrollGlideSeconds);
        _sequence.AppendCallback([self, i] {
            if (StarUnlockSequence* sequence = self.Get()) sequence->Fly(i);
        });
        // The last star leaves before EmitSeconds is up and flies for StarFlightSeconds, so all
        // have landed within 0.25 + 0.8 s; with 0.1 s of slack, Land runs 1.15 s after Fly.
        _sequence.AppendInterval(EmitSeconds + StarFlightSeconds + 0.1f);
        _sequence.AppendCallback([self, i] {
            if (StarUnlockSequence* sequence = self.Get()) sequence->Land(i);
        });
        auto unlocked = [self, i] {
            StarUnlockSequence* sequence = self.Get();
            UnlockSequenceEntry* entry = sequence ? sequence->EntryAt(i) : nullptr;
            if (!entry || !entry->WillUnlock) return;
            if (MultiGameplayCellView* card = entry->CellView.Get()) card->SetCurrentState(LevelSequenceState::Unlocked);
        };
        // A card with another after it holds the sequence whether or not it unlocks; the last card
        // changes state right after Land. With two entries, the second starts at 0.3 + 1.15 + 1.2
        // + 0.25 = 2.9 s.
        if (i + 1 == _entries.size()) {
            _sequence.AppendCallback(unlocked);
        } else {
            _sequence.AppendInterval(1.2f);
            _sequence.AppendCallback(unlocked);
            _sequence.AppendInterval(0.25f);
        }
    }
    if (beyond > 0) {
        // The count from before these stars: a total of 7 with 3 of them new starts at 4, and each
        // arrival adds one.
        _beyondShown = beyondCount - beyond;
        _sequence.AppendCallback([self, beyond] {
            if (StarUnlockSequence* sequence = self.Get()) sequence->FlyBeyondContent(beyond);
        });
        _sequence.AppendInterval(EmitSeconds + StarFlightSeconds + 0.1f);
    }
    _sequence.AppendCallback([self] {
        StarUnlockSequence* sequence = self.Get();
        if (!sequence) return;
        // The flight beyond the games has no Land step, so its emitter and connection are shut
        // down here.
        sequence->StopEmitter();
        if (MultiGameplayScrollView* owner = sequence->_grid.Get()) {
            owner->UpdateTopHudProgressBar();
            owner->SetScrollRectEnabled(true);
        }
    });
    _sequence.SetLink(GetGameObject());
}

void StarUnlockSequence::ScrollTo(const UnlockSequenceEntry& entry) {
    MultiGameplayScrollView* grid = _grid.Get();
    engine::RecyclingScrollList* list = grid ? grid->GetViews().gridScrollList.Get() : nullptr;
    if (!list) return;
    // Glides the card's row to the middle, so its card can be found again.
    const int row = entry.DataIndex / std::max(1, grid->GetViews().columnCount);
    // Data index 7 in a three-column grid is row 2. Centring a row near either end would ask for a
    // position outside the list, hence the clamp.
    const float target = std::clamp(list->PositionOfDataIndex(row, 0.5f, 0), 0.0f, list->MaxScrollPosition());
    engine::Ref<engine::RecyclingScrollList> glided(list);
    // Two live glides would both write the scroll position, so the earlier one goes first.
    _scrollGlide.Kill();
    _scrollGlide = engine::Tweens::To([glided] { return glided ? glided->ScrollPosition() : 0.0f; },
                                      [glided](float position) {
                                          if (engine::RecyclingScrollList* live = glided.Get()) live->SetScrollPosition(position);
                                      },
                                      target, ScrollGlideSeconds)
                       .SetEase(engine::Ease::InOutCubic)
                       .SetLink(GetGameObject());
}

void StarUnlockSequence::Fly(std::size_t index) {
    MultiGameplayScrollView* grid = _grid.Get();
    UnlockSequenceEntry* entry = EntryAt(index);
    if (!grid || !entry) return;
    // Landed, whichever of the glide and this step ends first in the frame.
    _scrollGlide.Complete();
    // The list recycles its cards, so the one found in Play may show another game after the glide;
    // the lookup is repeated by data index.
    entry->CellView = grid->FindCard(entry->DataIndex);
    grid->ShowTopProgress(entry->StarsBeforeAnim, entry->MaxStars);
    const std::vector<MinigameConfig*>& minigames = grid->Minigames();
    if (engine::Image* preview = grid->GetViews().nextGameImagePreview.Get();
        preview && static_cast<std::size_t>(entry->DataIndex) < minigames.size())
        AssetReferencesExtensions::LoadIntoImageWhenSet(minigames[static_cast<std::size_t>(entry->DataIndex)]->GameSpriteSmallRef, preview);
    MultiGameplayCellView* card = entry->CellView.Get();
    // Stays null when the card, the content or the star is missing. The stars are still emitted
    // and counted, so the top bar fills even without a card.
    engine::Transform* target = nullptr;
    if (card) {
        card->SetCurrentState(LevelSequenceState::Unlocking);
        card->ShowProgress(entry->StarsBeforeAnim, entry->MaxStars);
        // A target of its own under the scrolled content, at the bar's star: it scrolls with the card.
        engine::RectTransform* content = grid->ScrollContent();
        engine::RectTransform* star = card->ProgressBarStar();
        if (content && star) {
            engine::GameObject* attractor = content->GetGameObject().CreateChild(AttractorPrefix + std::to_string(entry->DataIndex));
            attractor->EnsureRectTransform()->SetPosition(star->Position());
            _attractor = attractor;
            target = &attractor->GetTransform();
        }
    }
    engine::Ref<StarUnlockSequence> self(this);
    Emit(target, entry->StarsToEarn, [self, index] {
        if (StarUnlockSequence* sequence = self.Get()) sequence->OnStarArrived(index);
    });
}

void StarUnlockSequence::OnStarArrived(std::size_t index) {
    UnlockSequenceEntry* entry = EntryAt(index);
    if (!entry) return;
    // True only for the first star to arrive, so a card's whole burst gives one haptic.
    if (entry->ArrivedParticles == 0 && _hapticsService) _hapticsService->PlayHaptic(HapticEffect::RewardItemArrived);
    // The count shown is capped at the entry's total: with 3 before and 2 earned, arrivals show 4
    // and then 5, and a further one would still show 5.
    ++entry->ArrivedParticles;
    PARLOR_TEST_SEAM(++_arrivedStars;)
    const int shown = std::min(entry->StarsBeforeAnim + entry->ArrivedParticles, entry->StarsBeforeAnim + entry->StarsToEarn);
    if (MultiGameplayCellView* card = entry->CellView.Get()) card->ShowProgress(shown, entry->MaxStars);
    if (MultiGameplayScrollView* grid = _grid.Get()) grid->ShowTopProgress(shown, entry->MaxStars);
}

void StarUnlockSequence::Land(std::size_t index) {
    // Comes before the null checks, so the connection and attractor are released even when the
    // entry is gone. From here no late particle can count, and the totals set below are final.
    StopEmitter();
    MultiGameplayScrollView* grid = _grid.Get();
    UnlockSequenceEntry* entry = EntryAt(index);
    if (!grid || !entry) return;
    const int total = entry->StarsBeforeAnim + entry->StarsToEarn;
    grid->ShowTopProgress(total, entry->MaxStars);
    MultiGameplayCellView* card = entry->CellView.Get();
    if (!card) return;
    card->ShowProgress(total, entry->MaxStars);
    if (entry->WillUnlock) {
        card->PrepareForUnlockAnim();
        card->PlayMainMenuUnlock();
    }
}

void StarUnlockSequence::FlyBeyondContent(int stars) {
    MultiGameplayScrollView* grid = _grid.Get();
    if (!grid) return;
    const MultiGameplayScrollView::Views& views = grid->GetViews();
    if (engine::Text* text = views.nextGameSliderText.Get()) text->SetText(std::to_string(_beyondShown));
    // There is no entry to count arrivals for this flight, so this flag limits it to one haptic.
    _beyondArrived = false;
    engine::Ref<StarUnlockSequence> self(this);
    Emit(views.nextGameSliderStarTarget.Get(), stars, [self] {
        StarUnlockSequence* sequence = self.Get();
        if (!sequence) return;
        if (!sequence->_beyondArrived && sequence->_hapticsService) sequence->_hapticsService->PlayHaptic(HapticEffect::RewardItemArrived);
        sequence->_beyondArrived = true;
        ++sequence->_beyondShown;
        PARLOR_TEST_SEAM(++sequence->_arrivedStars;)
        MultiGameplayScrollView* owner = sequence->_grid.Get();
        if (engine::Text* text = owner ? owner->GetViews().nextGameSliderText.Get() : nullptr)
            text->SetText(std::to_string(sequence->_beyondShown));
    });
}

void StarUnlockSequence::Emit(engine::Transform* target, int stars, std::function<void()> arrived) {
    MultiGameplayScrollView* grid = _grid.Get();
    engine::UiParticleEmitter* emitter = grid ? grid->GetViews().gridStarParticles.Get() : nullptr;
    if (!emitter || stars <= 0) {
        // Nothing to draw them with: they land at once rather than never.
        for (int star = 0; star < stars; ++star) arrived();
        return;
    }
    engine::ParticleSimulation::Settings& settings = emitter->Config();
    settings.looping = false;
    settings.rate = 0;
    settings.duration = EmitSeconds + 0.05f;
    // Equal lifetimes make every flight last the same time, so the end of a particle's life can
    // stand for its arrival.
    settings.minLifetime = settings.maxLifetime = StarFlightSeconds;
    settings.bursts.clear();
    // One particle per burst, spread evenly: 5 stars leave at 0, 0.05, 0.1, 0.15 and 0.2 s.
    for (int star = 0; star < stars; ++star) settings.bursts.push_back({EmitSeconds * static_cast<float>(star) / static_cast<float>(stars), 1});
    emitter->attractorTarget = target;
    // Connected before Play, so that no arrival is missed.
    _arrival = emitter->ParticleFinished().Connect(std::move(arrived));
    emitter->GetGameObject().SetActive(true);
    emitter->Play();
}

void StarUnlockSequence::StopEmitter() {
    // Disconnected first, so that nothing Stop does to particles still in the air can count as an
    // arrival.
    _arrival.Disconnect();
    if (MultiGameplayScrollView* grid = _grid.Get())
        if (engine::UiParticleEmitter* emitter = grid->GetViews().gridStarParticles.Get()) {
            emitter->Stop(true);
            // Cleared before the attractor below is destroyed, so the emitter is not left aiming
            // at an object that is going away.
            emitter->attractorTarget = nullptr;
        }
    if (engine::GameObject* attractor = _attractor.Get()) GetEngine().Destroy(attractor);
    _attractor = nullptr;
}

}  // namespace parlor
