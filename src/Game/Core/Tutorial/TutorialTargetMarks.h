#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Image;
}  // namespace engine

namespace parlor {

class TutorialView;

// The tick and cross marks a tutorial step puts over a board's possible targets: made on first
// use, under the tutorial view's container (else under `fallbackParent`), and kept for the level.
class TutorialTargetMarks {
public:
    // Mark `index` over the world point, drawn with `sprite` and shown; the marks before it are
    // made as needed and left as they are.
    void Show(std::size_t index, TutorialView* view, engine::GameObject& fallbackParent, const engine::Camera* camera,
              engine::Vector3 world, const std::string& sprite);
    void HideAll();
    // The marks made so far, in the order they were made.
    const std::vector<engine::Ref<engine::Image>>& Images() const { return _images; }

private:
    engine::Image& Mark(std::size_t index, TutorialView* view, engine::GameObject& fallbackParent);

    std::vector<engine::Ref<engine::Image>> _images;
};

}  // namespace parlor
