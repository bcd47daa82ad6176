/*
 * Runs a footer whose top part can swap its icon and text behind a short dip. Configure fills the
 * content and records the top part's resting position, Show brings the container in, and
 * UpdateFooter moves the top part relative to that recorded position, so Configure has to run
 * first. Clicks are passed straight through to the play button.
 */
#include "Ui/Components/PlayMinigame/PlayFooterView.h"

#include "Ui/Components/UiButton.h"
#include "Ui/Screens/LevelWin/FooterView.h"
#include "Ui/Screens/TransitionData.h"
#include "Utilities/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void PlayFooterView::SetViews(const Views& views) {
    _container = views.Container;
    _topPartContainer = views.TopPartContainer;
    _topPartImage = views.TopPartImage;
    _topPartText = views.TopPartText;
    _playBtn = views.PlayBtn;
    _playBtnFlyTo = views.PlayBtnFlyTo;
}

// An empty icon name keeps the sprite already shown, whereas the text is replaced even by an empty
// one.
void PlayFooterView::ShowTopPart(const TransitionData& data) {
    if (engine::Image* image = _topPartImage.Get(); image && !data.icon.empty()) image->SetSprite(data.icon);
    if (engine::Text* text = _topPartText.Get()) text->SetText(data.desc);
}

void PlayFooterView::Configure(const TransitionData& data, const std::string& text) {
    // Call this while the top part is at rest: the position read here is the one each later dip
    // returns to.
    if (_topPartContainer) _topPartContainerOriginalPosition = _topPartContainer->AnchoredPosition();
    if (_container) _container->Configure();
    if (_playBtn) _playBtn->Init(text);
    ShowTopPart(data);
}

engine::Task<void> PlayFooterView::Show() {
    FooterView* container = _container.Get();
    if (!container) co_return;
    // The objects are activated before the entrance starts. The task ends once the entrance has
    // finished, or at once if there is no container or no active tween.
    container->GetGameObject().SetActive(true);
    if (_topPartContainer) _topPartContainer->GetGameObject().SetActive(true);
    engine::Tween appear = container->Appear();
    if (appear.IsActive()) co_await appear.AwaitCompletion();
}

void PlayFooterView::UpdateFooter(const TransitionData& data) {
    // The earlier dip is stopped first, so that two sequences do not move the same top part at
    // once.
    engine::Tweens::KillTweensOf(GetGameObject());
    engine::RectTransform* top = _topPartContainer.Get();
    if (!top) {
        ShowTopPart(data);
        return;
    }
    const float originalY = _topPartContainerOriginalPosition.y;
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The top part moves down by its own height, the content changes at the low point, and it
    // springs back. With a resting y of 40 and a height of 200 it goes to -160 in 0.15 seconds and
    // returns to 40 in 0.25. Working from the resting y keeps an interrupted dip from shifting the
    // end position.
    sequence.Append(UiTweens::AnchorPosY(*top, originalY - top->Size().y, 0.15f).SetEase(&UiTweens::OutCirc));
    // The data is captured by copy, as the caller's reference may be gone by the time the callback
    // runs.
    sequence.AppendCallback([this, data] { ShowTopPart(data); });
    sequence.Append(UiTweens::AnchorPosY(*top, originalY, 0.25f).SetEase(engine::Ease::OutBack));
    sequence.SetLink(GetGameObject());
}

void PlayFooterView::Subscribe(std::function<void()> onClick) {
    if (_playBtn) _playBtn->Subscribe(std::move(onClick));
}

void PlayFooterView::Unsubscribe() {
    if (_playBtn) _playBtn->Unsubscribe();
}

}  // namespace parlor
