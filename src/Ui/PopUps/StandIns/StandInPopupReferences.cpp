#include "Ui/PopUps/StandIns/StandInPopupReferences.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Extensions/UiManagerExtensions.h"
#include "Framework/Vantor/Views/VTPopup.h"
#include "Services/DateService/IDateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/StandIns/StandInPopUps.h"
#include "engine/core/Ref.h"

namespace parlor {

namespace {

// A stand-in on the screen stack seen as a framework popup: closed once its presenter is
// disposed, which the stack does after the window's hide.
class StandInPopupHandle final : public IPopupHandle<VoidType> {
public:
    // Keeps the address of the screen manager, which must outlive the handle.
    StandInPopupHandle(std::string screenId, VTTimestamp openTime, IUiManagerService& screens)
        : _screenId(std::move(screenId)), _openTime(openTime), _screens(&screens) {}

    // Call it once the screen has opened, so that the presenter's view can be read.
    void Track(StandInPopUpPresenter& presenter) {
        _view = presenter.View();
        _disposed = presenter.Disposed.Connect([this] { MarkClosed(); });
    }
    void MarkClosed() {
        // The first call wins. The flag is set before the result, so code resumed by the result
        // already finds the handle closed.
        if (_isClosed) return;
        _isClosed = true;
        _disposed = {};
        _closed.TrySetResult(VoidType{});
    }

    std::string ScreenId() const override { return _screenId; }
    VTTimestamp OpenTime() const override { return _openTime; }
    engine::Component* Popup() const override { return _view.Get(); }
    VoidType PopupResult() const override { return {}; }
    engine::Task<VoidType> WaitUntilClosedAsync() override { return _closed.GetTask(); }
    // Both arguments are ignored. The returned task is already complete and says nothing about the
    // window being gone; await WaitUntilClosedAsync for that.
    engine::Task<void> Close(VoidType /*result*/, bool /*animated*/) override {
        if (LevelFlowPopUpView* view = _view.Get(); view && !_isClosed) _screens->CloseWindow(*view);
        return engine::Task<void>::CompletedTask();
    }

private:
    std::string _screenId;
    VTTimestamp _openTime;
    IUiManagerService* _screens;
    engine::Ref<LevelFlowPopUpView> _view;
    engine::Connection _disposed;
    engine::TaskCompletionSource<VoidType> _closed;
    bool _isClosed = false;
};

// The reference to the presenter is taken before the pointer is moved away, and Track relies on
// the opened screen keeping the presenter alive. A refused open throws inside the coroutine, so
// the error surfaces where the task is awaited.
engine::Task<RewardPopupHandle> Open(ContextBase& context, const char* screenId, std::shared_ptr<StandInPopUpPresenter> presenter) {
    IUiManagerService& screens = context.GetService<IUiManagerService>();
    auto handle = std::make_shared<StandInPopupHandle>(screenId, detail::PopupClockNow(context.TryGetService<IDateService>()), screens);
    StandInPopUpPresenter& shown = *presenter;
    if (!UiManagerExtensions::TryOpenScreen(screens, screenId, std::move(presenter))) throw std::runtime_error(std::string("[StandInPopupReferences] ") + screenId + " did not open");
    handle->Track(shown);
    co_return handle;
}

}  // namespace

// The single empty button closes the popup when tapped; the disposal that follows completes the
// handle.
engine::Task<RewardPopupHandle> EditProfilePopupReference::LoadAndOpen(ContextBase& context) const {
    return Open(context, StandInPopUps::EditProfilePopupId,
                std::make_shared<StandInPopUpPresenter>(context, "Profile", StandInPopUpPresenter::Button{}));
}

}  // namespace parlor
