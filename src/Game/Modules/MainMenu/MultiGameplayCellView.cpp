/*
 * Draws one grid card from the entry the grid holds for its row and slot, and passes taps back to
 * the grid with that same row and slot. RefreshCellView is the full redraw: it resets the tweened
 * container, fills in texts and pictures, and leaves the parts that depend on the lock state to
 * SetCurrentState. The unlock animations call the smaller methods directly, and what those change
 * lasts until the next refresh. Nearly every part may be null, which the Show and SetText helpers
 * absorb.
 */
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"

#include <string>

#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Game/Modules/Mastery/MasteryProgressionEntry.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "Utilities/CountText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(engine::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

std::string MultiGameplayCellView::CardId(MiniGameType game) { return std::string(CardButtonId) + ":" + std::string(MiniGameTypeName(game)); }

void MultiGameplayCellView::SetParts(const Parts& parts) {
    _parts = parts;
    _tweenContainer = parts.tweenContainer;
    _tileBgButton = parts.tileBgButton;
    // This size is what ResetCellTransform restores, so the container must have its final size
    // before the parts are set.
    if (engine::RectTransform* container = _tweenContainer.Get()) _originalDimensions = container->SizeDelta();
}

void MultiGameplayCellView::Awake() { Bind(); }

engine::RectTransform* MultiGameplayCellView::TweenContainer() const { return _tweenContainer.Get(); }

void MultiGameplayCellView::SetScrollViewDelegate(MultiGameplayScrollView& grid) {
    _scrollViewDelegate = &grid;
    Bind();
}

void MultiGameplayCellView::Bind() {
    UiButton* button = _tileBgButton.Get();
    // Awake and SetScrollViewDelegate both come here, since the button may not be set at the first
    // call. A listener id of 0 means not yet subscribed, so a tap reaches the grid once, not
    // twice.
    if (!button || _clickListener != 0) return;
    // The grid plays the click, and only for a card that opens something.
    button->SetPlaysClickSound(false);
    engine::Ref<MultiGameplayCellView> self(this);
    _clickListener = button->Subscribe([self] {
        MultiGameplayCellView* card = self.Get();
        if (!card) return;
        // Row and slot are read at the tap, not when subscribing, so a card that was given another
        // row reports its present one.
        if (MultiGameplayScrollView* grid = card->_scrollViewDelegate.Get()) grid->OnMinigameClicked(card->_dataIndex, card->_slotIndex, *card);
    });
}

void MultiGameplayCellView::RefreshCellView() {
    // Comes first so that a card left moved, scaled or glowing by an animation shows its new entry
    // from the normal position.
    ResetCellTransform();
    MultiGameplayScrollView* grid = _scrollViewDelegate.Get();
    const MultiGameplayScrollView::Entry entry = grid ? grid->GetMinigameEntry(_dataIndex, _slotIndex) : MultiGameplayScrollView::Entry{};
    Show(_parts.dailyGoalsIndicator, entry.HasDailyGoal);
    if (UiButton* button = _tileBgButton.Get())
        if (auto* id = button->GetGameObject().GetComponent<AutomatedInteractionId>())
            id->SetRuntimeSubId(entry.Game ? std::string(MiniGameTypeName(entry.Game->MiniGameType)) : std::string(PlaceholderSubId));
    const std::string name = entry.Game ? entry.Game->Name : entry.Placeholder ? entry.Placeholder->Name : std::string();
    // Until a game plays, its card says it is coming instead of offering its first level.
    const bool coming = entry.Game && !entry.IsPlayable;
    // The index counts from zero, so 0 reads "Level 1". It is widened to 64 bits first so that
    // adding 1 can't overflow a 32-bit index.
    const std::string levelText = coming ? std::string(MultiGameplayScrollView::GameComingSoonLine)
                                         : "Level " + std::to_string(std::int64_t{entry.LevelIndex} + 1);

    // While the player picks a first game, the card shows the normal picture under the lock, with
    // no level, progress or banners. This path returns without calling SetCurrentState, so
    // _currentState keeps its earlier value until the unlock sets it.
    if (entry.IsInitialChoice && entry.Game) {
        GetGameObject().SetActive(true);
        _showsDisabledSprite = false;
        if (_parts.gameImage) AssetReferencesExtensions::LoadIntoImageWhenSet(entry.Game->GameSpriteRef, _parts.gameImage);
        SetText(_parts.gameNameText, name);
        Show(_parts.newBanner, false);
        Show(_parts.mostPlayedBanner, false);
        Show(_parts.starUnlockTextContainer, false);
        SetText(_parts.levelNumberText, levelText);
        Show(_parts.lockOverlay, true);
        Show(_parts.progressBar, false);
        Show(_parts.unlockedParticles, false);
        Show(_parts.levelNumberContainer, false);
        Show(_parts.masteryBadgeImage, false);
        Show(_parts.gameNameText, true);
        Show(_parts.gameNameDisabledText, false);
        return;
    }
    // An entry with nothing to show switches the whole card off; its old texts and pictures stay
    // in place, unseen.
    GetGameObject().SetActive(entry.HasViewInfo());
    if (!entry.HasViewInfo()) return;

    // A game being unlocked already has its normal picture, although SetCurrentState still gives
    // it the disabled name.
    const bool bright = entry.State == LevelSequenceState::Unlocked || entry.State == LevelSequenceState::Unlocking;
    _showsDisabledSprite = !bright;
    if (_parts.gameImage && entry.Game)
        AssetReferencesExtensions::LoadIntoImageWhenSet(bright ? entry.Game->GameSpriteRef : entry.Game->GameSpriteDisabledRef,
                                                        _parts.gameImage);
    SetText(_parts.gameNameText, name);
    // Both name labels get the text, so SetCurrentState can swap them later without a refresh.
    SetText(_parts.gameNameDisabledText, name);
    if (engine::Slider* slider = _parts.progressBarSlider) {
        slider->SetMaxValue(static_cast<float>(entry.LocalStarMax));
        slider->SetValue(static_cast<float>(entry.LocalStarProgress));
    }
    // The bar and its text use different numbers: the bar fills by the local star progress, while
    // the text sets the stars owned against the unlock amount.
    SetText(_parts.progressBarSliderText, CountText::OutOf(entry.StarsOwned, entry.UnlockAmount));
    Show(_parts.newBanner, entry.IsNew && !coming);
    Show(_parts.mostPlayedBanner, entry.IsMostPlayed);
    // An unlock amount of 0 shows no "Unlocks at" line, and neither does a card that is unlocking
    // or unlocked.
    const bool showUnlockAmount = entry.UnlockAmount != 0 && entry.State == LevelSequenceState::Locked;
    Show(_parts.starUnlockTextContainer, showUnlockAmount);
    SetText(_parts.starUnlockText, showUnlockAmount ? "Unlocks at " + std::to_string(entry.UnlockAmount) : std::string());
    SetText(_parts.levelNumberText, levelText);
    SetCurrentState(entry.State);
    Show(_parts.masteryBadgeImage, entry.Badge != nullptr);
    if (entry.Badge && _parts.masteryBadgeImage)
        AssetReferencesExtensions::LoadIntoImageWhenSet(entry.Badge->BadgeSprite, _parts.masteryBadgeImage);
}

// Locked shows the lock and the disabled name, Unlocking the progress bar and the disabled name,
// Unlocked the sparkles, the normal name and the level number. The picture and the "Unlocks at"
// line are left alone; only RefreshCellView changes those.
void MultiGameplayCellView::SetCurrentState(LevelSequenceState state) {
    _currentState = state;
    Show(_parts.lockOverlay, state == LevelSequenceState::Locked);
    Show(_parts.progressBar, state == LevelSequenceState::Unlocking);
    const bool unlocked = state == LevelSequenceState::Unlocked;
    Show(_parts.unlockedParticles, unlocked);
    Show(_parts.gameNameText, unlocked);
    Show(_parts.levelNumberContainer, unlocked);
    Show(_parts.gameNameDisabledText, !unlocked);
}

// Holds until SetCurrentState(Unlocked) or PrepareForUnlockAnim shows the number again.
void MultiGameplayCellView::HideLevelNumber() { Show(_parts.levelNumberContainer, false); }

void MultiGameplayCellView::SetInteractable(bool interactable) {
    if (UiButton* button = _tileBgButton.Get()) button->SetDisabled(!interactable);
}

void MultiGameplayCellView::ResetCellTransform() {
    engine::RectTransform* container = _tweenContainer.Get();
    if (!container) return;
    // Running tweens must stop before the values below are set, or they would go on overwriting
    // them.
    engine::Tweens::KillTweensOf(container->GetGameObject());
    container->SetAnchoredPosition({0, 0});
    container->SetSizeDelta(_originalDimensions);
    container->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
    Show(_parts.initialSelectGlow, false);
}

void MultiGameplayCellView::PlayMainMenuUnlock() {
    Show(_parts.unlockedParticles, true);
    engine::RectTransform* container = TweenContainer();
    if (!container) return;
    // Up to 1.12 in 0.15 s and back to 1 in 0.2 s, so the pop ends at the scale a reset card has.
    engine::Sequence pop = engine::Tweens::Sequence();
    pop.Append(engine::Tweens::ScaleLocal(container->GetTransform(), 1.12f, 0.15f));
    pop.Append(engine::Tweens::ScaleLocal(container->GetTransform(), 1.0f, 0.2f));
    pop.SetLink(GetGameObject());
}

// Here bar and text share the same two numbers, so a caller can step them through an animation;
// the next refresh puts the entry's values back.
void MultiGameplayCellView::ShowProgress(int progress, int max) {
    if (engine::Slider* slider = _parts.progressBarSlider) {
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValue(static_cast<float>(progress));
    }
    if (engine::Text* text = _parts.progressBarSliderText) text->SetText(CountText::OutOf(progress, max));
}

// Brings out the labels ahead of the animation without changing _currentState or the lock.
void MultiGameplayCellView::PrepareForUnlockAnim() {
    Show(_parts.gameNameText, true);
    Show(_parts.levelNumberContainer, true);
}

}  // namespace parlor
