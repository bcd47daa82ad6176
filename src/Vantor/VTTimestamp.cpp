/*
 * Writes a time stamp as text and moves it to and from JSON. Reading throws on a wrong type, but
 * only notes a number outside the allowed range and falls back to 0.
 */
#include "Vantor/VTTimestamp.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

std::string VTTimestamp::ToString() const {
    using namespace std::chrono;
    DateTime time = ToDateTime();
    // Floor, not truncation, keeps the clock part non-negative before 1970: tick -1 belongs to
    // 1969-12-31 and reads 23:59:59.
    auto day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss<seconds> clock{floor<seconds>(time - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

void to_json(nlohmann::json& json, const VTTimestamp& timestamp) {
    json = nlohmann::json{{"ticks_since_epoch", timestamp.TicksSinceEpochTime}};
}

void from_json(const nlohmann::json& json, VTTimestamp& timestamp) {
    if (!json.is_object()) throw FieldJson::Mismatch("an object", json);
    const auto it = json.find("ticks_since_epoch");
    // Stays 0, the epoch, when the member is absent.
    std::int64_t ticks = 0;
    if (it != json.end()) {
        try {
            FieldJson::Read(*it, ticks);
        } catch (const FieldJsonError& e) {
            // Rethrown with the member's name, so the error tells where in the JSON it arose.
            throw e.Within("ticks_since_epoch");
        }
    }
    if (ticks < VTTimestamp::MinTicksSinceEpoch || ticks > VTTimestamp::MaxTicksSinceEpoch) {
        FieldJson::Note("ticks_since_epoch", "outside the years 1 to 9999; set to 1970");
        ticks = 0;
    }
    timestamp.TicksSinceEpochTime = ticks;
}

}  // namespace parlor
