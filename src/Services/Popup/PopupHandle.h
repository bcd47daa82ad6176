#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Services/Popup/IPopupHandle.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace parlor {

// The close state of one popup, shared by the popup and whoever holds its handle: the result,
// whether it closed, and the waiters, which are completed on close and canceled when the popup
// is destroyed first.
template <class TResult>
class PopupHandle final : public IPopupHandle<TResult> {
public:
    using CloseFunction = std::function<engine::Task<void>(TResult, bool)>;

    PopupHandle(engine::Component& popup, CloseFunction close) : _popup(&popup), _close(std::move(close)) {}

    std::string ScreenId() const override { return _screenId; }
    VTTimestamp OpenTime() const override { return _openTime; }
    engine::Component* Popup() const override { return _popup.Get(); }
    TResult PopupResult() const override { return _result; }
    bool IsClosed() const { return _isClosed; }

    engine::Task<TResult> WaitUntilClosedAsync() override {
        if (_isClosed) return engine::Task<TResult>::FromResult(_result);
        if (!_popup) return engine::Task<TResult>::FromCanceled();
        if (!_closeCompletionSource) _closeCompletionSource.emplace();
        return _closeCompletionSource->GetTask();
    }
    engine::Task<void> Close(TResult result, bool animated = true) override {
        if (_isClosed || !_popup) return engine::Task<void>::CompletedTask();
        return _close(std::move(result), animated);  // the popup is alive, so its function is safe
    }

    // Kept by the popup as it opens and closes; the result of the first close that finished stays.
    void SetScreenId(std::string screenId) { _screenId = std::move(screenId); }
    void SetOpenTime(VTTimestamp openTime) { _openTime = openTime; }
    void SetResult(TResult result) {
        if (!_isClosed) _result = std::move(result);
    }
    void MarkClosed(TResult result) {
        if (_isClosed) return;
        _result = std::move(result);
        _isClosed = true;
        if (_closeCompletionSource) _closeCompletionSource->TrySetResult(_result);
    }
    // The popup goes away: a waiter of a popup that never closed is canceled.
    void MarkDestroyed() {
        _popup.Reset();
        if (!_isClosed && _closeCompletionSource) _closeCompletionSource->TrySetCanceled();
    }

private:
    engine::Ref<engine::Component> _popup;
    CloseFunction _close;
    std::string _screenId;
    VTTimestamp _openTime;
    TResult _result{};
    bool _isClosed = false;
    std::optional<engine::TaskCompletionSource<TResult>> _closeCompletionSource;
};

}  // namespace parlor
