/*
 * Repairs a loaded save: a streak of -3 becomes 0 and the change is noted.
 */
#include "Game/Modules/Main/DailyLoginModel.h"

#include "Utilities/Serialization/FieldJson.h"

namespace parlor {

void DailyLoginModel::OnAfterDeserialize() {
    if (CurrentLoginStreak >= 0) return;
    FieldJson::Note("CurrentLoginStreak", "negative; set to 0");
    CurrentLoginStreak = 0;
}

}  // namespace parlor
