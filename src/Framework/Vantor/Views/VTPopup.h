#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Framework/Vantor/Views/IVTPopup.h"
#include "Framework/Vantor/Views/VTView.h"
#include "Services/Popup/PopupHandle.h"
#include "Vantor/VTTimestamp.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace parlor {

class IDateService;
class PopupService;

namespace detail {
// Plays the screen animator of `object` without touching its active state, and calls `onEnd` when
// it ends; false (and no call) when the object has no animator.
bool PlayPopupAnimation(engine::GameObject& object, bool opening, std::function<void()> onEnd);
engine::Canvas& PopupCanvas(engine::Canvas* canvas, engine::GameObject& object);
void RemoveFromPopupService(const engine::Ref<PopupService>& service, const IPopupHandle<>& handle);
VTTimestamp PopupClockNow(const IDateService* dateService);
engine::Ref<PopupService> ResolvePopupService(ContextBase& context);
IDateService* ResolveDateService(ContextBase& context);
}  // namespace detail

// Base of the framework popups: opened and closed with the screen animator of their object, with
// a typed result handed to whoever waits. The handle (Handle()) is what openers keep: it stays
// valid after the popup is destroyed.
template <class TParam, class TResult>
class VTPopup : public VTView<TParam>, public IVTPopup {
public:
    using ResultType = TResult;

    VTPopup()
        : _handle(std::make_shared<PopupHandle<TResult>>(
              *this, [this](TResult result, bool animated) { return Close(std::move(result), animated); })) {}

    const std::shared_ptr<PopupHandle<TResult>>& Handle() const { return _handle; }

    bool IsFullScreenPopup() const { return _isFullScreenPopup; }
    void SetIsFullScreenPopup(bool value) { _isFullScreenPopup = value; }
    // The popup's own canvas; without one set, the canvas on the popup's object.
    void SetCanvas(engine::Canvas* canvas) { _canvas = canvas; }

    int SortingOrder() const override;
    // Turns the canvas's sorting override on.
    void SetSortingOrder(int order);
    TResult PopupResult() const { return _handle->PopupResult(); }
    VTTimestamp OpenTime() const { return _handle->OpenTime(); }
    virtual std::string ScreenId() const = 0;

    // PrepareInternal, then the prepare tasks.
    engine::Task<void> Prepare() override {
        co_await PrepareInternal();
        co_await VTView<void>::Prepare();
    }
    // Returns before the opening animation ends.
    void Open(bool animated) {
        _handle->SetScreenId(ScreenId());
        OnOpenStarted();
        if (!animated || !detail::PlayPopupAnimation(this->GetGameObject(), true, [this] { OnOpenFinished(); }))
            OnOpenFinished();
    }
    // Stores the result, plays the closing animation, then hands the popup back to the popup
    // service and completes the waiters. The object stays; the service destroys it.
    engine::Task<void> Close(TResult result, bool animated = true) {
        _handle->SetResult(result);
        OnCloseStarted();
        // Only the finishing action keeps the completion, so that an animation dropped unfinished
        // (its object destroyed) cancels this wait instead of leaving it for ever.
        engine::TaskCompletionSource<void> source;
        engine::Task<void> closed = source.GetTask();
        std::function<void()> finish = [this, source = std::move(source)]() mutable {
            OnCloseFinished();
            source.TrySetResult();
        };
        if (!animated || !detail::PlayPopupAnimation(this->GetGameObject(), false, finish)) finish();
        finish = nullptr;
        co_await closed;
        _isClosed = true;
        detail::RemoveFromPopupService(_popupService, *_handle);
        _handle->MarkClosed(std::move(result));
    }
    engine::Task<TResult> WaitUntilClosedAsync() { return _handle->WaitUntilClosedAsync(); }
    bool IsClosed() const { return _isClosed; }

protected:
    // Resolves the popup service and the game clock.
    void Init(ContextBase& context) override {
        _popupService = detail::ResolvePopupService(context);
        _dateService = detail::ResolveDateService(context);
        _handle->SetScreenId(ScreenId());
    }
    virtual void OnOpenStarted() { _handle->SetOpenTime(detail::PopupClockNow(_dateService)); }
    virtual void OnOpenFinished() {}
    virtual void OnCloseStarted() {}
    virtual void OnCloseFinished() {}
    virtual engine::Task<void> PrepareInternal() = 0;

    void OnShow() override {}
    void OnHide() override {}
    void OnParamsChanged() override {}
    // A popup destroyed before it closed leaves the service's list, and its waiters are canceled.
    void OnViewDestroyed() override {
        VTView<TParam>::OnViewDestroyed();
        if (!_isClosed) detail::RemoveFromPopupService(_popupService, *_handle);
        _handle->MarkDestroyed();
    }

private:
    std::shared_ptr<PopupHandle<TResult>> _handle;
    bool _isFullScreenPopup = false;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<PopupService> _popupService;
    IDateService* _dateService = nullptr;
    bool _isClosed = false;
};

template <class TParam, class TResult>
int VTPopup<TParam, TResult>::SortingOrder() const {
    return detail::PopupCanvas(_canvas.Get(), this->GetGameObject()).SortingOrder();
}

template <class TParam, class TResult>
void VTPopup<TParam, TResult>::SetSortingOrder(int order) {
    engine::Canvas& canvas = detail::PopupCanvas(_canvas.Get(), this->GetGameObject());
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

}  // namespace parlor
