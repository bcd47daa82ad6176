/*
 * Shows one game in the switcher and passes taps on to the owning view. Configure must come first,
 * since RefreshCellView reads the entry, level and banner state from the owner it stores, using
 * the index set by SetDataIndex.
 */
#include "Ui/Components/Swidget/SwidgetCardView.h"

#include <string>

#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/Swidget/SwidgetView.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void SwidgetCardView::SetParts(const Parts& parts) {
    _gameImage = parts.gameImage;
    _gameNameText = parts.gameNameText;
    _levelNumberText = parts.levelNumberText;
    _cardButton = parts.cardButton;
    _newBanner = parts.newBanner;
}

void SwidgetCardView::Configure(SwidgetView& scrollViewDelegate) {
    _scrollViewDelegate = &scrollViewDelegate;
    UiButton* button = _cardButton.Get();
    // Calling again replaces the owner but adds no second listener, which would report one tap
    // twice.
    if (!button || _clickListener != 0) return;
    engine::Ref<SwidgetCardView> self(this);
    _clickListener = button->Subscribe([self] {
        SwidgetCardView* card = self.Get();
        if (!card) return;
        // The index is read at the tap, not captured, because a recycled card takes on other
        // indexes.
        if (SwidgetView* owner = card->_scrollViewDelegate.Get()) owner->OnCardClicked(card->_dataIndex);
    });
}

void SwidgetCardView::RefreshCellView() {
    SwidgetView* owner = _scrollViewDelegate.Get();
    const MinigameConfig* entry = owner ? owner->GetEntryAtIndex(_dataIndex) : nullptr;
    // Without an owner or a valid index the card keeps its former contents.
    if (!entry) return;
    if (engine::Text* name = _gameNameText.Get()) name->SetText(entry->Name);
    if (engine::Text* level = _levelNumberText.Get())
        level->SetText("Level " + std::to_string(owner->GetMinigameLevel(entry->MiniGameType) + 1));
    if (engine::GameObject* banner = _newBanner.Get()) banner->SetActive(owner->IsNewlyUnlockedMinigame(entry->MiniGameType));
    if (engine::Image* image = _gameImage.Get())
        AssetReferencesExtensions::LoadIntoImage(entry->GameSpriteRef, engine::Ref<engine::Image>(image)).Forget();
    if (UiButton* button = _cardButton.Get())
        if (auto* id = button->GetGameObject().GetComponent<AutomatedInteractionId>())
            id->SetRuntimeSubId(std::string(MiniGameTypeName(entry->MiniGameType)));
}

}  // namespace parlor
