#pragma once

#include <chrono>
#include <optional>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/DateService/IDateService.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;

// The game clock. Start-up sets the offset once so that the clock never runs behind the last
// save; each executed AddTimeShiftCommand moves it afterwards. The offset lives in memory only.
class DateService final : public VTService<IDateService> {
public:
    static constexpr const char* SecondShiftMessage =
        "SetInitialTimeShift can only be called once. Use AddTimeShiftCommand instead.)";

    // A save stamped further ahead of the device clock than this was not made by this clock
    // (a hand-edited or damaged stamp): the game clock is not moved to it.
    static constexpr VTTimestamp::Ticks MaxShiftFromSave = std::chrono::duration_cast<VTTimestamp::Ticks>(std::chrono::days(366));
    static constexpr const char* FarAheadWarning =
        "SaveTimestampTooFarAhead: the save's time stamp lies more than a year ahead of the device clock; the game clock stays on the device clock";

    DateService() { _receivesUpdates = false; }

    // Resolves the command service and listens for time-shift commands.
    void Init(ContextBase& context) override;
    void Activate() override {}

    VTTimestamp::DateTime UserDeviceNow() const override;
    VTTimestamp::DateTime UtcNow() const override;
    std::chrono::minutes LocalOffsetAt(VTTimestamp::DateTime utc) const override;
    std::optional<VTTimestamp::Ticks> DebugTimeOffset() const override { return _debugTimeOffset; }

    // Once only: std::logic_error with SecondShiftMessage when an offset is set already.
    void SetInitialTimeShift(VTTimestamp::Ticks timeShift);
    // The start-up correction: how far the save's time stamp lies ahead of the unshifted clock,
    // or zero when it does not or lies more than MaxShiftFromSave ahead.
    void SetInitialTimeShiftFromSave(VTTimestamp saveTimestamp);

private:
    std::optional<VTTimestamp::Ticks> _debugTimeOffset;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
