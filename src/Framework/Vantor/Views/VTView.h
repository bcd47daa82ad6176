#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Views/INotifyOnChange.h"
#include "Services/CommandService/CommandContext.h"
#include "Utilities/TypeName.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class RectTransform;
}

namespace parlor {

class CommandService;
class ContextBase;
class ICrashlyticsService;
class UiButton;

template <class TParam = void>
class VTView;

// Base of every piece of UI: initialised with its scene's context, optionally prepared before it
// shows, shown and hidden with its object's activity, updated every frame, listening to executed
// commands by result type; its subscriptions end when it is disposed or destroyed.
template <>
class VTView<void> : public engine::Component {
public:
    using CommandResult = VTCommand<>::Result;
    static constexpr const char* DoubleListenerTitle = "DoubleCommandListenerSubscription";

    // Disposes a view initialised before, resolves the command service and the crash reporter
    // from `context`, then runs Init.
    void InitAbstract(ContextBase& context);
    bool IsInitialized() const { return _isInitialized; }
    // The factory's first show of a new view.
    void InitialOnShow() { OnShow(); }
    void Reset() {
        if (_isInitialized) OnReset();
    }

    // Awaited by the next Prepare().
    void AddPrepareTask(engine::Task<void> task);
    // Awaits the tasks added so far (later ones belong to the next call); fails with the first
    // failing task's error.
    virtual engine::Task<void> Prepare();

    // `callback` receives every executed command's result that is an R (or derives from it). One
    // listener per exact type R: a second one is reported and dropped.
    template <class R>
    void RegisterCommandListener(std::function<void(const R&, const CommandContext&)> callback) {
        AddCommandListener(typeid(R), TypeName<R>(),
                           [callback = std::move(callback)](const CommandResult& result, const CommandContext& context) {
                               if (auto* typed = dynamic_cast<const R*>(&result)) callback(*typed, context);
                           });
    }
    // `clickCallback` runs on every click of `button` until the view is disposed.
    void SubscribeButton(UiButton& button, std::function<void()> clickCallback);

    engine::RectTransform* GetRectTransform() const { return _rectTransform.Get(); }

protected:
    virtual void Init(ContextBase& context) = 0;
    virtual void OnShow() {}
    virtual void UpdateWidget(float /*dt*/) {}
    virtual void OnHide() {}
    // Drops the command listeners and the button subscriptions; the view stays initialised.
    virtual void Dispose();
    virtual void OnReset() {}
    // Runs when the component is destroyed: disposes an initialised view.
    virtual void OnViewDestroyed();

    ICrashlyticsService* Crashlytics() const { return _crashlyticsService; }
    CommandService* Commands() const { return _commandService; }

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void Update(float dt) final;
    void OnDestroy() final;

private:
    using Listener = std::function<void(const CommandResult&, const CommandContext&)>;
    struct CommandListener {
        std::type_index type;
        Listener listener;
    };
    struct ButtonAction {
        engine::Ref<UiButton> button;
        int listener;
    };

    void AddCommandListener(std::type_index type, const std::string& typeName, Listener listener);
    void OnCommandExecuted(const CommandResult& result, const CommandContext& context);

    bool _isInitialized = false;
    std::optional<std::vector<engine::Task<void>>> _prepareTasks;
    std::optional<std::vector<CommandListener>> _commandListeners;  // in registration order
    engine::Connection _commandExecuted;
    std::optional<std::vector<ButtonAction>> _subscribedButtonActions;
    engine::Ref<engine::RectTransform> _rectTransform;
    CommandService* _commandService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
};

// A view with a parameter record; a new record re-renders it, and so does every change a record
// that is an INotifyOnChange reports.
template <class TParam>
class VTView : public VTView<void> {
public:
    using ParamType = TParam;

    const std::shared_ptr<TParam>& Params() const { return _params; }
    // Setting the same record again re-subscribes and re-renders.
    void SetParams(std::shared_ptr<TParam> value) {
        _paramsChanged.Disconnect();
        _params = std::move(value);
        if (INotifyOnChange* notifier = AsNotifier(_params.get()))
            _paramsChanged = notifier->Subscribe([this] { OnParamsChanged(); });
        OnParamsChanged();
    }

protected:
    virtual void OnParamsChanged() = 0;

private:
    static INotifyOnChange* AsNotifier(TParam* params) {
        if constexpr (std::is_base_of_v<INotifyOnChange, TParam>)
            return params;
        else if constexpr (std::is_polymorphic_v<TParam>)
            return dynamic_cast<INotifyOnChange*>(params);
        else
            return nullptr;
    }

    std::shared_ptr<TParam> _params;
    engine::Connection _paramsChanged;
};

}  // namespace parlor
