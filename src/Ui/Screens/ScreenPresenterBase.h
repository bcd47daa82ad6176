#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Services/UiManagerService/UiScreen.h"
#include "Services/UiManagerService/WindowCallbacks.h"
#include "Utilities/TypeName.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class ContextBase;
class IUiManagerService;

template <class TView = void>
class ScreenPresenterBase;

// The presenter half of a screen-stack screen, built by its caller with the context to use. The
// screen stack calls SetView, ResolveServices and ShowView when it opens the screen, and Dispose
// when the screen closes; the stack holds the presenter until then.
template <>
class ScreenPresenterBase<void> {
public:
    explicit ScreenPresenterBase(ContextBase& context);
    virtual ~ScreenPresenterBase() = default;
    ScreenPresenterBase(const ScreenPresenterBase&) = delete;
    ScreenPresenterBase& operator=(const ScreenPresenterBase&) = delete;

    // std::logic_error when the view is not of the presenter's view type.
    virtual void SetView(UiScreen& view) = 0;
    // Resolves the screen stack from the context and gives the view the context, which
    // initialises the screen and its views.
    virtual void ResolveServices();
    // Binds the view's events, configures it, then shows it with the given callbacks.
    virtual void ShowView(WindowCallbacks callbacks = {});
    // Raises Disposed; derived presenters also unbind their view and settle pending results.
    virtual void Dispose() { Disposed.Emit(); }

    // std::logic_error once the context's object is gone.
    ContextBase& Context() const { return *_context; }
    IUiManagerService* UiManager() const { return _uiManagerService; }
    virtual UiScreen* BaseView() const = 0;

    engine::Signal<> Disposed;

protected:
    virtual void BindUiEvents() {}
    // CreateCommands.
    virtual void ConfigureView() { CreateCommands(); }
    virtual void CreateCommands() {}

private:
    engine::Ref<ContextBase> _context;
    IUiManagerService* _uiManagerService = nullptr;
};

template <class TView>
class ScreenPresenterBase : public ScreenPresenterBase<void> {
public:
    using ViewType = TView;
    using ScreenPresenterBase<void>::ScreenPresenterBase;

    void SetView(UiScreen& view) override {
        auto* typed = dynamic_cast<TView*>(&view);
        if (!typed) throw std::logic_error("[ScreenPresenterBase] The view is not a " + TypeName<TView>());
        _view = typed;
    }
    // Null before SetView and once the screen is destroyed.
    TView* View() const { return _view.Get(); }
    UiScreen* BaseView() const override { return _view.Get(); }

private:
    engine::Ref<TView> _view;
};

}  // namespace parlor
