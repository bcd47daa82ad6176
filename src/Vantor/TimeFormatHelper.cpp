/*
 * Splits a number of seconds into days, hours, minutes and seconds and joins the parts, largest
 * first, with single spaces.
 */
#include "Vantor/TimeFormatHelper.h"

#include <fmt/format.h>

namespace parlor {

std::string TimeFormatHelper::FormatDuration(int totalSeconds) {
    if (totalSeconds <= 0) return "0s";
    if (totalSeconds == 60) return "60s";
    if (totalSeconds == 3600) return "60m";
    if (totalSeconds == 86400) return "24h";

    // 90061 splits into 1, 1, 1 and 1; 7200 has one non-zero part and gives "2h".
    int days = totalSeconds / 86400;
    int hours = totalSeconds % 86400 / 3600;
    int minutes = totalSeconds % 3600 / 60;
    int seconds = totalSeconds % 60;
    std::string text;
    auto part = [&text](int value, char unit) {
        if (value == 0) return;
        if (!text.empty()) text += ' ';
        text += fmt::format("{}{}", value, unit);
    };
    part(days, 'd');
    part(hours, 'h');
    part(minutes, 'm');
    part(seconds, 's');
    return text;
}

}  // namespace parlor
