#pragma once

#include <optional>

#include "Framework/Vantor/Services/VTService.h"
#include "engine/async/Task.h"

namespace parlor {

// Stand-in for the personal-event schedule until live events exist: a fetch loads an empty
// schedule after the simulated delay. A fetch while one runs joins it.
class PersonalEventsService final : public VTService<> {
public:
    PersonalEventsService() { _receivesUpdates = false; }

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}

    bool IsScheduleLoaded() const { return _isScheduleLoaded; }
    engine::Task<void> FetchEventScheduleAsync();
    int FetchesStarted() const { return _fetchesStarted; }

    // None: the back end never answers.
    void SetAnswerDelay(std::optional<double> seconds) { _answerDelay = seconds; }

private:
    engine::Task<void> Fetch();

    bool _isScheduleLoaded = false;
    int _fetchesStarted = 0;
    engine::Task<void> _running;
    std::optional<double> _answerDelay = 0.0;
};

}  // namespace parlor
