#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parlor {

// The framework popups' templates, each under the GUID of its asset-catalogue entry.
struct FrameworkPopupTemplates {
    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor
