#include "Vantor/VTTimestamp.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace parlor {

std::string VTTimestamp::ToString() const {
    using namespace std::chrono;
    DateTime time = ToDateTime();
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
    timestamp.TicksSinceEpochTime = json.value("ticks_since_epoch", std::int64_t{0});
}

}  // namespace parlor
