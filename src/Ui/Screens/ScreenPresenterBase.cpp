#include "Ui/Screens/ScreenPresenterBase.h"

#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"

namespace parlor {

ScreenPresenterBase<void>::ScreenPresenterBase(ContextBase& context) : _context(&context) {}

void ScreenPresenterBase<void>::ResolveServices() {
    _uiManagerService = &_context->GetService<IUiManagerService>();
    if (UiScreen* view = BaseView()) view->SetContext(*_context);
}

void ScreenPresenterBase<void>::ShowView(WindowCallbacks callbacks) {
    BindUiEvents();
    ConfigureView();
    if (UiScreen* view = BaseView()) view->Show(std::nullopt, std::move(callbacks));
}

}  // namespace parlor
