#pragma once

#include <memory>

#include "Game/Core/Views/LayeredView.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace parlor::columnsort {

class ColumnSortAudioPresenter;
class ColumnSortConfig;
class RodDataModel;
struct RodItemSprites;

// The veil over a covered rod, showing the piece that lifts it.
class VeilView : public LayeredView {
public:
    static constexpr float RevealTime = 80 / 60.0f;

    int GetLayerOrder(int) override { return _sortingOrder; }
    void SetAudio(ColumnSortAudioPresenter* audio) { _columnSortAudioPresenter = audio; }
    // A Covered rod whose cover piece the config knows shows its veil at once, in that piece's
    // colours; any other rod hides it.
    void Init(float rodHeight, const RodDataModel& rodModel, int sortingOrder, const ColumnSortConfig& config);
    // The same, given the cover piece's colours; null for a rod without a veil.
    void Init(float rodHeight, const RodItemSprites* cover, int sortingOrder);
    // Removing it animated plays the cloak sound and the animator's "Reveal", and switches the
    // veil off 80 frames later; anything else switches it at once.
    void EnableVeil(bool isEnabled, bool animated);
    bool IsShown() const;

    engine::Ref<engine::Animator> veilAnimator;
    engine::Ref<engine::SpriteRenderer> veilSprite;
    engine::Ref<engine::SpriteRenderer> veilSpriteFront;
    float veilOffsetOy = 0.04f;

private:
    void SetShown(bool shown);

    ColumnSortAudioPresenter* _columnSortAudioPresenter = nullptr;
    int _sortingOrder = 0;
    engine::Tween _reveal;
};

}  // namespace parlor::columnsort
