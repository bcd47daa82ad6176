#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace parlor {

class FooterView;
class UiButton;
struct TransitionData;

// A footer with a play button under a top part showing a game's icon and description; the top
// part can dip out and back with another game's.
class PlayFooterView : public engine::Component {
public:
    struct Views {
        FooterView* Container = nullptr;
        engine::RectTransform* TopPartContainer = nullptr;
        engine::Image* TopPartImage = nullptr;
        engine::Text* TopPartText = nullptr;
        UiButton* PlayBtn = nullptr;
        engine::Transform* PlayBtnFlyTo = nullptr;
    };

    PlayFooterView() { _receivesUpdates = false; }
    void SetViews(const Views& views);

    void Configure(const TransitionData& data, const std::string& text);
    engine::Task<void> Show();
    // Restarts the dip from wherever the top part is.
    void UpdateFooter(const TransitionData& data);
    virtual void Subscribe(std::function<void()> onClick);
    virtual void Unsubscribe();

    engine::Transform* PlayBtnFlyTo() const { return _playBtnFlyTo.Get(); }
    engine::RectTransform* TopPartContainer() const { return _topPartContainer.Get(); }
    engine::Text* TopPartText() const { return _topPartText.Get(); }
    UiButton* PlayBtn() const { return _playBtn.Get(); }

private:
    void ShowTopPart(const TransitionData& data);

    engine::Ref<FooterView> _container;
    engine::Ref<engine::RectTransform> _topPartContainer;
    engine::Ref<engine::Image> _topPartImage;
    engine::Ref<engine::Text> _topPartText;
    engine::Ref<UiButton> _playBtn;
    engine::Ref<engine::Transform> _playBtnFlyTo;
    engine::Vector2 _topPartContainerOriginalPosition;
};

}  // namespace parlor
