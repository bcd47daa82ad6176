/*
 * Turns a layer name into its current number, so redefining the name later doesn't reach the
 * group.
 */
#include "engine/world/SortingGroup.h"

#include "engine/world/SortingLayers.h"

namespace engine {

SortingGroup::~SortingGroup() = default;

void SortingGroup::SetSortingLayer(std::string_view name) { _sortingLayer = SortingLayers::ValueOf(name); }

}  // namespace engine
