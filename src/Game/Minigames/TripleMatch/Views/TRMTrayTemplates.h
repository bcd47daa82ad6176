#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parlor::triplematch {

// The tray's object templates: the tray with its tuning defaults and the templates it makes,
// the invisible item container and the platform (its skeletal pad drawn through the field
// camera on a "View" child).
struct TRMTrayTemplates {
    static constexpr const char* Tray = "TripleMatch/Tray";
    static constexpr const char* ItemContainer = "TripleMatch/TrayItemContainer";
    static constexpr const char* Platform = "TripleMatch/TrayPlatform";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::triplematch
