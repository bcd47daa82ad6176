#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class IGlobalAudio;
class IHapticsService;
class StepSequence;
class WinMinigamePopup;

// The win pop-up's star-gallery part: the gallery slides in as the captions fade, the won stars
// fly from the star cell to its indicator, and at the first arrival the indicator squashes and
// hops while the gallery climbs by the reward; the filled tube glows at the end.
class WinStarGallerySequence : public engine::Component {
public:
    // Records a step of the pop-up's sequence as it starts.
    using Mark = std::function<void(const char*)>;

    WinStarGallerySequence() { _receivesUpdates = false; }

    // The stars flown are the pop-up's star reward when they leave (an ad may have doubled it).
    std::shared_ptr<StepSequence> Build(WinMinigamePopup& popup, IGlobalAudio* audio, IHapticsService* haptics, Mark mark);
    void Stop() { _starFinished.Disconnect(); }

protected:
    void OnDestroy() override { Stop(); }

private:
    void LaunchStars();
    void OnStarArrived();
    void Squash();
    void Finish();

    engine::Ref<WinMinigamePopup> _popup;
    IGlobalAudio* _audio = nullptr;
    IHapticsService* _haptics = nullptr;
    Mark _mark;
    bool _firstStarArrived = false;
    engine::Connection _starFinished;
};

}  // namespace parlor
