#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Game/Modules/MainMenu/UnlockSequenceEntry.h"
#include "Utilities/TestSeam.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace parlor {

class IHapticsService;
class MultiGameplayScrollView;

// The main menu's star-unlock animation: the stars gained since the last visit fly as star
// particles from the grid's emitter into the progress-bar star of each card that received them,
// earliest game first; each card's row glides into view first, its bar counts up as its stars
// land, and a game the stars completed plays its unlock. Stars beyond every game fly to the
// top bar. Only what is shown changes: the stars were counted when the level was won.
class StarUnlockSequence : public engine::Component {
public:
    // The emitter's particle lifetime: every star takes this long to reach its card.
    static constexpr float StarFlightSeconds = 0.8f;
    // The stars of one card leave one after another over this long.
    static constexpr float EmitSeconds = 0.25f;
    static constexpr float ScrollGlideSeconds = 0.3f;
    static constexpr const char* AttractorPrefix = "AttractorTarget";

    StarUnlockSequence() { _receivesUpdates = false; }

    void Play(MultiGameplayScrollView& grid, int starRewardCount);
    const std::vector<UnlockSequenceEntry>& Entries() const { return _entries; }
    bool IsPlaying() const { return _sequence.IsActive(); }
    // Stars that have landed so far, beyond-content ones included.
    PARLOR_TEST_SEAM(int ArrivedStars() const { return _arrivedStars; })

protected:
    void OnDestroy() override;

private:
    UnlockSequenceEntry* EntryAt(std::size_t index);
    void ScrollTo(const UnlockSequenceEntry& entry);
    void Fly(std::size_t index);
    void OnStarArrived(std::size_t index);
    void Land(std::size_t index);
    void FlyBeyondContent(int stars);
    // Emits `stars` particles over EmitSeconds towards `target`; `arrived` runs once a star lands.
    void Emit(engine::Transform* target, int stars, std::function<void()> arrived);
    void StopEmitter();

    engine::Ref<MultiGameplayScrollView> _grid;
    std::vector<UnlockSequenceEntry> _entries;
    engine::Sequence _sequence;
    engine::Tween _scrollGlide;
    engine::Connection _arrival;
    engine::Ref<engine::GameObject> _attractor;
    IHapticsService* _hapticsService = nullptr;
    PARLOR_TEST_SEAM(int _arrivedStars = 0;)
    int _beyondShown = 0;
    bool _beyondArrived = false;
};

}  // namespace parlor
