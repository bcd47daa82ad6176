// Feeds arbitrary text as one live event of the back end: its payload, then after the first and
// second newline its active start and end (Unix seconds as text). A run either reads, naming a
// config and holding times of the years 1 to 9999, or is refused with an exception; nothing may
// crash or overflow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/Satori/SatoriLiveEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace parlor;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SatoriLiveEvent liveEvent;
    const std::size_t first = text.find('\n');
    liveEvent.Value = std::string(text.substr(0, first));
    if (first != std::string_view::npos) {
        const std::string_view times = text.substr(first + 1);
        const std::size_t second = times.find('\n');
        liveEvent.ActiveStartTimeSec = std::string(times.substr(0, second));
        if (second != std::string_view::npos) liveEvent.ActiveEndTimeSec = std::string(times.substr(second + 1));
    }
    try {
        const PersonalEventData run = PersonalEventsService::ReadScheduleEntry(liveEvent);
        for (const VTTimestamp& time : {run.StartTime, run.EndTime})
            if (time.TicksSinceEpochTime < VTTimestamp::MinTicksSinceEpoch || time.TicksSinceEpochTime > VTTimestamp::MaxTicksSinceEpoch)
                std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
