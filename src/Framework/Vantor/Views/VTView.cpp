/*
 * Carries a view from initialization through preparation and showing to teardown. InitAbstract
 * resolves the shared services and calls the derived Init; until that has succeeded once, enabling
 * and disabling do not reach OnShow and OnHide. Commands arrive over a single connection, made
 * with the first listener and passed on to each registered one. Dispose undoes command and button
 * subscriptions, both before a repeated initialization and on destruction.
 */
#include "Framework/Vantor/Views/VTView.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Ui/Components/UiButton.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void VTView<void>::InitAbstract(ContextBase& context) {
    // Without this, a repeated Init would subscribe its buttons again and one click would run the
    // callback twice.
    if (_isInitialized) Dispose();
    _commandService = &context.GetService<CommandService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    // Runs after the lookups because Init may register command listeners, which needs
    // _commandService.
    Init(context);
    _isInitialized = true;
}

void VTView<void>::AddPrepareTask(engine::Task<void> task) {
    if (!_prepareTasks) _prepareTasks.emplace();
    _prepareTasks->push_back(std::move(task));
}

engine::Task<void> VTView<void>::Prepare() {
    if (!_prepareTasks) co_return;
    std::vector<engine::Task<void>> tasks = std::move(*_prepareTasks);
    // Emptied before the wait, so a task added meanwhile starts a new list and is left for the
    // next Prepare.
    _prepareTasks.reset();
    co_await engine::WhenAll(std::move(tasks));
}

void VTView<void>::SubscribeButton(UiButton& button, std::function<void()> clickCallback) {
    if (!_subscribedButtonActions) _subscribedButtonActions.emplace();
    _subscribedButtonActions->push_back({&button, button.Subscribe(std::move(clickCallback))});
}

void VTView<void>::Dispose() {
    if (_commandListeners) {
        _commandExecuted.Disconnect();
        // Resetting the optional, rather than clearing the vector, makes the next
        // AddCommandListener connect again.
        _commandListeners.reset();
    }
    if (_subscribedButtonActions) {
        for (auto& action : *_subscribedButtonActions)
            if (UiButton* button = action.button.Get()) button->Unsubscribe(action.listener);
        _subscribedButtonActions->clear();
    }
}

void VTView<void>::OnViewDestroyed() {
    if (_isInitialized) Dispose();
}

void VTView<void>::AddCommandListener(std::type_index type, const std::string& typeName, Listener listener) {
    if (!_commandListeners) {
        if (!_commandService) throw std::logic_error("[VTView] RegisterCommandListener before InitAbstract");
        _commandListeners.emplace();
        _commandExecuted = _commandService->CommandExecuted.Connect(
            [this](const CommandResult& result, const CommandContext& context) { OnCommandExecuted(result, context); });
    }
    const bool exists = std::any_of(_commandListeners->begin(), _commandListeners->end(),
                                    [&](const CommandListener& entry) { return entry.type == type; });
    // One listener per type: the first stays, and a second is logged and dropped.
    if (exists) {
        _crashlyticsService->LogError(DoubleListenerTitle, "Type: " + typeName + ", ViewType: " + TypeName(typeid(*this)) +
                                                               ", Name: " + GetGameObject().Name());
        return;
    }
    _commandListeners->push_back({type, std::move(listener)});
}

void VTView<void>::OnCommandExecuted(const CommandResult& result, const CommandContext& context) {
    if (!_commandListeners) return;
    // A listener may register or dispose; walk a copy.
    const std::vector<CommandListener> listeners = *_commandListeners;
    // Listeners added during this walk first hear the next command, while those already copied
    // still run after a Dispose.
    for (const auto& entry : listeners) entry.listener(result, context);
}

// Stays null when the object's transform is not a RectTransform.
void VTView<void>::Awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform()); }

void VTView<void>::OnEnable() {
    if (_isInitialized) OnShow();
}

void VTView<void>::OnDisable() {
    if (_isInitialized) OnHide();
}

void VTView<void>::Update(float dt) { UpdateWidget(dt); }

void VTView<void>::OnDestroy() { OnViewDestroyed(); }

}  // namespace parlor
