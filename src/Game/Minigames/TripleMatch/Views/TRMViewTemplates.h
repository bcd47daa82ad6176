#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parlor::triplematch {

// Triple match's view templates: the tray with its tuning defaults and the templates it makes,
// the invisible item container, the platform (its skeletal pad drawn through the field camera
// on a "View" child), the touch widget and the sound widget with the game's clips.
struct TRMViewTemplates {
    static constexpr const char* Tray = "TripleMatch/Tray";
    static constexpr const char* ItemContainer = "TripleMatch/TrayItemContainer";
    static constexpr const char* Platform = "TripleMatch/TrayPlatform";
    static constexpr const char* FlightTrail = "TripleMatch/TrayFlightTrail";
    static constexpr const char* Touch = "TripleMatch/Touch";
    static constexpr const char* Sfx = "TripleMatch/Sfx";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::triplematch
