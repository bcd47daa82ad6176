#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/LevelSequenceState.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace parlor {

class MultiGameplayScrollView;
class UiButton;

// One card of the main menu's grid: the game's picture and name, its lock, its star progress
// while it is being unlocked, "Level N" once it is unlocked, the new and most-played banners,
// the daily-goal marker and the mastery badge. Its button ("GameCard", the game's type name as
// sub-id) hands the tap to the grid.
class MultiGameplayCellView : public engine::Component {
public:
    static constexpr const char* CardButtonId = "GameCard";
    static constexpr const char* PlaceholderSubId = "Placeholder";

    MultiGameplayCellView() { _receivesUpdates = false; }

    // "GameCard:ColumnSort": the game's card as a play script names it after "id:".
    static std::string CardId(MiniGameType game);

    struct Parts {
        engine::Image* gameImage = nullptr;
        engine::Text* gameNameText = nullptr;
        engine::Text* gameNameDisabledText = nullptr;
        engine::GameObject* starUnlockTextContainer = nullptr;
        engine::Text* starUnlockText = nullptr;
        engine::GameObject* progressBar = nullptr;
        engine::Slider* progressBarSlider = nullptr;
        engine::Text* progressBarSliderText = nullptr;
        // Where the star-unlock sequence's stars land.
        engine::RectTransform* progressBarStar = nullptr;
        engine::GameObject* lockOverlay = nullptr;
        UiButton* tileBgButton = nullptr;
        engine::RectTransform* tweenContainer = nullptr;
        engine::GameObject* newBanner = nullptr;
        engine::GameObject* mostPlayedBanner = nullptr;
        engine::GameObject* levelNumberContainer = nullptr;
        engine::Text* levelNumberText = nullptr;
        engine::GameObject* unlockedParticles = nullptr;
        engine::GameObject* initialSelectGlow = nullptr;
        engine::GameObject* dailyGoalsIndicator = nullptr;
        engine::Image* masteryBadgeImage = nullptr;
    };
    // Set by the object template.
    void SetParts(const Parts& parts);

    // The row hands over the grid and the card's place in the row.
    void SetScrollViewDelegate(MultiGameplayScrollView& grid);
    void SetSlotIndex(int slot) { _slotIndex = slot; }
    int SlotIndex() const { return _slotIndex; }
    void SetDataIndex(int row) { _dataIndex = row; }
    int DataIndex() const { return _dataIndex; }

    // Shows the grid's entry for the card's row and slot.
    void RefreshCellView();
    LevelSequenceState CurrentState() const { return _currentState; }
    void SetCurrentState(LevelSequenceState state);
    void HideLevelNumber();
    void SetInteractable(bool interactable);
    // Puts the tween container back in place at its first size.
    void ResetCellTransform();
    void PrepareForUnlockAnim();
    // The card's unlock on the menu: a short pop of the card and its sparkles.
    void PlayMainMenuUnlock();
    // The progress bar and its "progress/max" text.
    void ShowProgress(int progress, int max);

    // Whether the picture is the game's disabled one (a locked game's).
    bool ShowsDisabledSprite() const { return _showsDisabledSprite; }
    const Parts& GetParts() const { return _parts; }
    engine::RectTransform* TweenContainer() const;
    engine::RectTransform* ProgressBarStar() const { return _parts.progressBarStar; }

protected:
    void Awake() override;

private:
    void Bind();

    Parts _parts;
    // The parts as references, so a destroyed part is never touched.
    engine::Ref<engine::RectTransform> _tweenContainer;
    engine::Ref<UiButton> _tileBgButton;
    engine::Ref<MultiGameplayScrollView> _scrollViewDelegate;
    engine::Vector2 _originalDimensions{};
    LevelSequenceState _currentState = LevelSequenceState::Locked;
    int _slotIndex = 0;
    int _dataIndex = -1;
    int _clickListener = 0;
    bool _showsDisabledSprite = false;
};

}  // namespace parlor
