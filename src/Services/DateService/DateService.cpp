/*
 * Game time is the engine clock plus one optional offset, read as zero while unset. Start-up fills
 * the offset once, directly or from a save's stamp. From then on the handler connected in Init
 * adds the seconds of each executed time-shift command.
 */
#include "Services/DateService/DateService.h"

#include <chrono>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/CommandService/CommandService.h"
#include "Services/DateService/AddTimeShiftCommand.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"

namespace parlor {

namespace {
VTTimestamp::DateTime ToDateTime(std::chrono::system_clock::time_point time) {
    // Floor rounds down for instants before the epoch too, where a plain cast would round toward
    // zero.
    return std::chrono::floor<VTTimestamp::Ticks>(time);
}
}  // namespace

void DateService::Init(ContextBase& context) {
    auto& commandService = context.GetService<CommandService>();
    _commandExecuted = commandService.CommandExecuted.Connect([this](const VTCommand<>::Result& result, const CommandContext&) {
        auto* shift = dynamic_cast<const AddTimeShiftCommand::Result*>(&result);
        // Results of other commands cast to null; a shift executed before start-up has set the
        // offset is dropped.
        if (!shift || !_debugTimeOffset) return;
        *_debugTimeOffset += std::chrono::seconds(shift->Params.Seconds);
    });
}

VTTimestamp::DateTime DateService::UserDeviceNow() const {
    return ToDateTime(engine::Engine::Current().Clock().LocalNow()) + _debugTimeOffset.value_or(VTTimestamp::Ticks::zero());
}

VTTimestamp::DateTime DateService::UtcNow() const {
    return ToDateTime(engine::Engine::Current().Clock().UtcNow()) + _debugTimeOffset.value_or(VTTimestamp::Ticks::zero());
}

std::chrono::minutes DateService::LocalOffsetAt(VTTimestamp::DateTime utc) const {
    return engine::Engine::Current().Clock().LocalOffsetAt(std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc));
}

void DateService::SetInitialTimeShift(VTTimestamp::Ticks timeShift) {
    if (_debugTimeOffset) throw std::logic_error(SecondShiftMessage);
    _debugTimeOffset = timeShift;
}

void DateService::SetInitialTimeShiftFromSave(VTTimestamp saveTimestamp) {
    // Reads the raw clock, not UtcNow(), so the shift is measured without any offset.
    const VTTimestamp::DateTime now = ToDateTime(engine::Engine::Current().Clock().UtcNow());
    const VTTimestamp::DateTime saved = saveTimestamp.ToDateTime();
    // A save two hours ahead gives 7200 seconds; one behind the clock gives zero.
    VTTimestamp::Ticks shift = saved > now ? saved - now : VTTimestamp::Ticks::zero();
    if (shift > MaxShiftFromSave) {
        ELog::LogError(std::string("[DateService] ") + FarAheadWarning);
        shift = VTTimestamp::Ticks::zero();
    }
    // Even a zero shift is stored, which lets later commands take effect.
    SetInitialTimeShift(shift);
}

}  // namespace parlor
