#pragma once

namespace engine {
class Scene;
}

namespace parlor::app {

// The second page of --demo-widgets ("WidgetsDemo.Next" opens it, "WidgetsDemo.Back" closes it):
// the star gallery's track over the save's stars, climbing by the last three, and the running
// daily goals as main-menu entries and as a won level would advance them by one.
struct GoalsGalleryDemo {
    static constexpr const char* NextButtonId = "WidgetsDemo.Next";
    static constexpr const char* BackButtonId = "WidgetsDemo.Back";

    static void Open(engine::Scene& scene, int sortingOrder);
};

}  // namespace parlor::app
