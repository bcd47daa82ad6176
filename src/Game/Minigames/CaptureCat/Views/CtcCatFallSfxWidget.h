#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"

namespace engine {
class AudioClip;
}

namespace parlor {
class IAudioService;
}

namespace parlor::capturecat {

// The sound of a cat dropping into a block. All cats share one limiter: at most two at a time
// and none within a tenth of a second of the last, on the scaled game clock.
class CtcCatFallSfxWidget : public VTWidget<VoidType> {
public:
    static constexpr std::int32_t MaxSimultaneous = 2;
    static constexpr float CooldownSeconds = 0.1f;

    void Setup();
    // True when a clip was started.
    bool PlayCatFallSfx();
    static void PurgeExpiredPlays(double now);
    static std::int32_t PlayingCount() { return _playEndTimesCount; }

    std::vector<std::shared_ptr<const engine::AudioClip>> catFallSfxs;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    static inline std::int32_t _lastPlayedIndex = -1;
    static inline std::array<double, MaxSimultaneous> _playEndTimes{};
    static inline std::int32_t _playEndTimesCount = 0;
    static inline double _lastPlayTime = -std::numeric_limits<double>::infinity();

    IAudioService* _audioService = nullptr;
};

}  // namespace parlor::capturecat
