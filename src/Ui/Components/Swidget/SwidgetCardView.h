#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace parlor {

class SwidgetView;
class UiButton;

// One card of the game switcher: the mini-game's picture and name, "Level N" and the new
// banner of a game unlocked and never won. A tap asks the owning switcher to open the game's
// start popup. The card's button is "Swidget.Card" with the game's name as its sub-id.
class SwidgetCardView : public engine::Component {
public:
    static constexpr const char* CardButtonId = "Swidget.Card";

    SwidgetCardView() { _receivesUpdates = false; }

    struct Parts {
        engine::Image* gameImage = nullptr;
        engine::Text* gameNameText = nullptr;
        engine::Text* levelNumberText = nullptr;
        UiButton* cardButton = nullptr;
        engine::GameObject* newBanner = nullptr;
    };
    // Set by the object template.
    void SetParts(const Parts& parts);

    // Stores the owner and subscribes the card's button.
    void Configure(SwidgetView& scrollViewDelegate);
    void SetDataIndex(int dataIndex) { _dataIndex = dataIndex; }
    int DataIndex() const { return _dataIndex; }
    // Fills the card from the owner's entry at its data index.
    void RefreshCellView();

    engine::Image* GameImage() const { return _gameImage.Get(); }
    engine::Text* GameNameText() const { return _gameNameText.Get(); }
    engine::Text* LevelNumberText() const { return _levelNumberText.Get(); }
    UiButton* CardButton() const { return _cardButton.Get(); }
    engine::GameObject* NewBanner() const { return _newBanner.Get(); }

private:
    engine::Ref<engine::Image> _gameImage;
    engine::Ref<engine::Text> _gameNameText;
    engine::Ref<engine::Text> _levelNumberText;
    engine::Ref<UiButton> _cardButton;
    engine::Ref<engine::GameObject> _newBanner;
    engine::Ref<SwidgetView> _scrollViewDelegate;
    int _dataIndex = -1;
    int _clickListener = 0;
};

}  // namespace parlor
