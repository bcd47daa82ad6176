#pragma once

#include <functional>

#include "Ui/Screens/LevelWin/LevelWinOverlayBase.h"

namespace parlor {

class BasketView;
class FooterView;
class OrderProgressView;

// The win overlay of an order still open: the basket gains the won level's item, the progress
// bar fills, and a footer with "Level N" and home slides up. A completed order hides both
// buttons and lifts the bottom bar.
class LevelWinLevelOverlay : public LevelWinOverlayBase {
public:
    static constexpr float DefaultOffsetOy = 200;
    static constexpr float DefaultCompletedOffsetOy = 300;

    struct Views {
        BasketView* Basket = nullptr;
        OrderProgressView* ProgressView = nullptr;
        FooterView* Footer = nullptr;
        engine::RectTransform* BottomBar = nullptr;
    };
    void SetViews(const Views& views);

    void Configure(MiniGameType miniGameType, int completed, int total, int nextLevelIndex) override;
    engine::Tween Appear();
    engine::Tween Disappear();
    // The won level's item flies into the basket and the bar fills; then the haptic and the callback.
    engine::Tween AnimateItemFly(std::function<void()> onItemFlyEnd);

    BasketView* Basket() const { return _basket.Get(); }
    OrderProgressView* ProgressView() const { return _progressView.Get(); }
    engine::RectTransform* BottomBar() const { return _bottomBar.Get(); }

private:
    engine::Ref<BasketView> _basket;
    engine::Ref<OrderProgressView> _progressView;
    engine::Ref<FooterView> _footer;
    engine::Ref<engine::RectTransform> _bottomBar;
    float _offsetOy = DefaultOffsetOy;
    float _completedOffsetOy = DefaultCompletedOffsetOy;
};

}  // namespace parlor
