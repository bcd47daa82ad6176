/*
 * Leaves the draw list untouched, so nothing of it shows.
 */
#include "Ui/Components/UiEmptyGraphics.h"

namespace parlor {

void UiEmptyGraphics::Populate(engine::DrawList&, float) const {}

}  // namespace parlor
