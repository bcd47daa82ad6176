/*
 * Looks the layer name up once and stores only its number.
 */
#include "engine/world/Renderer2D.h"

#include "engine/world/SortingLayers.h"

namespace engine {

void Renderer2D::SetSortingLayer(std::string_view name) { _sortingLayer = SortingLayers::ValueOf(name); }

}  // namespace engine
