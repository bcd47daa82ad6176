#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Services/UiManagerService/IViewFactory.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {

// The screens' templates by screen id, each the key of an engine object template whose root
// carries the screen. Screens are created under the container (at the root of the active scene
// without one).
class ViewFactory final : public IViewFactory {
public:
    void SetContainer(engine::GameObject* container);

    // An id that is registered already keeps its first template.
    void RegisterViewPrefab(std::string screenId, std::string prefab);
    void UnregisterView(std::string_view screenId);
    bool IsRegistered(std::string_view screenId) const { return _viewPrefabs.contains(screenId); }

    UiScreen* CreateView(const std::string& screenId, const ViewType& type) override;
    // Any screen, with no type check.
    UiScreen* CreateView(const std::string& screenId);

private:
    std::map<std::string, std::string, std::less<>> _viewPrefabs;
    engine::Ref<engine::GameObject> _container;
};

}  // namespace parlor
