/*
 * Ties a scene's window templates to the life of its context: start looks up the screen stack and
 * registers each template, disposal takes the same ids out again. Both go through a stored raw
 * pointer, guarded by a life token.
 */
#include "Contexts/ScreenContextBase.h"

#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/UiScreensList.h"

namespace parlor {

IUiManagerService* ScreenContextBase::UiManagerService() const {
    if (_uiManagerLife && !_uiManagerLife->alive) return nullptr;
    return _uiManagerService;
}

void ScreenContextBase::StartAdHoc() {
    _uiManagerService = TryGetService<IUiManagerService>();
    // Asked again only for its exception; with no screens the pointer stays null and the loop
    // below has nothing to run on.
    if (!_uiManagerService && _screens && !_screens->Screens.empty()) _uiManagerService = &GetService<IUiManagerService>();  // throws
    // The token can still be read after the engine object is gone. A service that is no engine
    // object has none, and its pointer is then returned unchecked.
    auto* object = dynamic_cast<const engine::Object*>(_uiManagerService);
    _uiManagerLife = object ? object->Life() : nullptr;
    if (!_screens) return;
    for (const auto& screen : _screens->Screens) _uiManagerService->RegisterWindowPrefab(screen.screenId, screen.screenPrefab);
}

void ScreenContextBase::DisposeAdHoc() {
    IUiManagerService* uiManager = UiManagerService();
    if (!_screens || !uiManager) return;
    for (const auto& screen : _screens->Screens) uiManager->UnregisterWindow(screen.screenId);
}

}  // namespace parlor
