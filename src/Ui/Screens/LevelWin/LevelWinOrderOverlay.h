#pragma once

#include "Ui/Screens/LevelWin/LevelWinOverlayBase.h"

namespace engine {
class GameObject;
}

namespace parlor {

class BasketView;
class PooledEmitter;

// The win overlay of a completed order: the full basket flies in with sparkles and a glow sound.
// The glow never outlives the overlay: it stops whenever the overlay is disabled.
class LevelWinOrderOverlay : public LevelWinOverlayBase {
public:
    struct Views {
        engine::GameObject* Particles = nullptr;
        BasketView* Basket = nullptr;
        engine::RectTransform* BasketFlyFrom = nullptr;
    };
    void SetViews(const Views& views);

    void Configure(MiniGameType miniGameType, int completed, int total, int nextLevelIndex) override;
    void Show();
    engine::Tween Disappear();
    void StopGameEndLevelShineSfx();

    BasketView* Basket() const { return _basket.Get(); }
    bool IsGlowPlaying() const { return static_cast<bool>(_endLevelShineSfxEmitter); }

protected:
    void OnDisable() override { StopGameEndLevelShineSfx(); }

private:
    engine::Tween BasketAnimation();
    engine::Tween ButtonAnimation();

    engine::Ref<engine::GameObject> _particles;
    engine::Ref<BasketView> _basket;
    engine::Ref<engine::RectTransform> _basketFlyFrom;
    engine::Ref<PooledEmitter> _endLevelShineSfxEmitter;
};

}  // namespace parlor
