#pragma once

#include <memory>

#include "engine/core/Object.h"

#include "Contexts/ContextBase.h"

namespace parlor {

class IUiManagerService;
struct UiScreensList;

// A context whose scene brings its own screens: it registers their window templates with the
// screen stack when it starts and unregisters them when it is disposed.
class ScreenContextBase : public ContextBase {
public:
    void SetScreens(std::shared_ptr<const UiScreensList> screens) { _screens = std::move(screens); }
    // The screen stack found at start; null when none was registered or it has been destroyed.
    IUiManagerService* UiManagerService() const;

protected:
    // A missing screen stack is an error only when there are screens to register.
    void StartAdHoc() override;
    void DisposeAdHoc() override;

private:
    std::shared_ptr<const UiScreensList> _screens;
    IUiManagerService* _uiManagerService = nullptr;
    std::shared_ptr<engine::LifeToken> _uiManagerLife;  // set when the service is an engine object
};

}  // namespace parlor
