#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

// Clips the world renderers that draw inside masks to its shape: its sprite's quad of `size`
// world units about its transform, or the convex pieces set by SetShape (a cell outline, say).
// With a custom range it clips only renderers of its sorting layer whose order lies above the
// back order and up to the front order.
class SpriteMask final : public Component {
public:
    SpriteMask() { _receivesUpdates = false; }
    ~SpriteMask() override;

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string key) { _sprite = std::move(key); }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    // Local convex polygons; none: the sprite's quad.
    void SetShape(std::vector<std::vector<Vector2>> convexPieces) { _shape = std::move(convexPieces); }

    bool IsCustomRange() const { return _isCustomRange; }
    void SetCustomRange(bool on) { _isCustomRange = on; }
    int FrontSortingOrder() const { return _frontOrder; }
    void SetFrontSortingOrder(int order) { _frontOrder = order; }
    int BackSortingOrder() const { return _backOrder; }
    void SetBackSortingOrder(int order) { _backOrder = order; }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    void SetSortingLayer(std::string_view name);

    // Whether a masked renderer at this layer and order is clipped by this mask.
    bool Affects(int sortingLayer, int orderInLayer) const;
    // The shape's pieces in window pixels as seen by `camera`, appended.
    void ScreenPieces(const Camera& camera, std::vector<std::vector<Vector2>>& out) const;

    // The enabled masks of the process, in the order they were enabled.
    static const std::vector<const SpriteMask*>& Enabled() { return _enabled; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _sprite;
    Vector2 _size{1, 1};
    std::vector<std::vector<Vector2>> _shape;
    bool _isCustomRange = false;
    int _frontOrder = 0;
    int _backOrder = 0;
    int _sortingLayer = 0;
    static inline std::vector<const SpriteMask*> _enabled;
};

}  // namespace engine
