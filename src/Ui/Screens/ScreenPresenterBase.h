#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "Services/UiManagerService/UiScreen.h"
#include "Services/UiManagerService/WindowCallbacks.h"
#include "Utilities/TypeName.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class ContextBase;
class ICommand;
class IHapticsService;
class IUiManagerService;

template <class TView = void>
class ScreenPresenterBase;

// The presenter half of a classic screen or popup, built by its caller with the context to use.
// It is driven in one of two ways:
// - a screen-stack window: the stack calls SetView, ResolveServices, pushes the view, then
//   ShowView; Dispose runs once the window's hide animation is over;
// - a scene-placed screen: its installer builds the presenter with the scene's view, Init calls
//   ResolveServices, Activate calls ShowView and DeInit calls Dispose.
template <>
class ScreenPresenterBase<void> {
public:
    explicit ScreenPresenterBase(ContextBase& context);
    virtual ~ScreenPresenterBase() = default;
    ScreenPresenterBase(const ScreenPresenterBase&) = delete;
    ScreenPresenterBase& operator=(const ScreenPresenterBase&) = delete;

    // Raises Disposed; overrides call the base first, then unbind what BindUiEvents bound and
    // settle the answers they owe. Disposing twice is harmless.
    virtual void Dispose() { Disposed.Emit(); }
    // std::logic_error when the view is not of the presenter's view type.
    virtual void SetView(UiScreen& view) = 0;
    // Resolves the screen stack and haptics from the context (a missing one throws, so ShowView
    // never runs), then gives the view the context, which initialises the screen and its views.
    // Overrides call the base first.
    virtual void ResolveServices();
    // BindUiEvents, ConfigureView, then the view's show with the given callbacks.
    virtual void ShowView(WindowCallbacks callbacks = {});

    // std::logic_error without a context, or once the context's object is gone.
    ContextBase& Context() const;
    bool HasContext() const { return static_cast<bool>(_context); }
    IUiManagerService* UiManager() const { return _uiManagerService; }
    IHapticsService* Haptics() const { return _hapticsService; }
    virtual UiScreen* BaseView() const = 0;

    engine::Signal<> Disposed;

protected:
    // A presenter that is never shown: the facade of a scene without its screen.
    ScreenPresenterBase() = default;

    // Overrides subscribe to the view's events, base first.
    virtual void BindUiEvents() {}
    // CreateCommands; overrides call the base, then fill the view.
    virtual void ConfigureView() { CreateCommands(); }
    virtual void CreateCommands() {}

    // Awaits the command; a fault is logged and answered with the error popup, never passed on.
    engine::Task<void> ExecuteCommandWithErrorHandling(std::shared_ptr<ICommand> command);

private:
    engine::Ref<ContextBase> _context;
    IUiManagerService* _uiManagerService = nullptr;
    IHapticsService* _hapticsService = nullptr;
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

protected:
    ScreenPresenterBase() = default;

private:
    engine::Ref<TView> _view;
};

}  // namespace parlor
