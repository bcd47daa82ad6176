#pragma once

#include <string_view>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/Popup/IPopupHandle.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Vantor/VTPrefabReference.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace parlor {

class IAnalyticsService;
class IDateService;
class IGameStateService;
class IStorageService;
class IUiManagerService;

// Opens the framework popups from their template references: loads the template, creates the
// popup through the object-template factory under the popup container with its sorting order,
// stretches it over the container, runs the caller's set-up, reports the visit and opens it. A
// popup hands itself back when it has closed; the service reports that and destroys it.
//
// Sorting orders never collide: a popup sorts one step above every open popup, every popup still
// being set up and every open screen of the screen stack.
class PopupService final : public VTService<> {
public:
    static constexpr int DefaultSortingOrderBase = 10000;
    static constexpr int DefaultSortingOrderIncrement = 100;
    static constexpr const char* VisitedScreenKeyPrefix = "VisitedScreen_";

    PopupService() { _receivesUpdates = false; }

    // Scene set-up.
    void SetPopupContainer(engine::RectTransform* container);
    void SetSortingOrders(int base, int increment) {
        _sortingOrderBase = base;
        _sortingOrderIncrement = increment;
    }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // `setupFunc` (required) fills the popup's parameters before it shows. Fails when the
    // template cannot be had or the set-up fails; nothing is then listed or reported, and no
    // popup object is left.
    template <class TPopup>
    engine::Task<std::shared_ptr<IPopupHandle<typename TPopup::ResultType>>> Open(
        VTPrefabReference<TPopup> popupReference, std::function<engine::Task<void>(TPopup&)> setupFunc);

    // Called by a popup that has closed; a handle that is not listed changes nothing.
    void RemovePopupHandle(const IPopupHandle<>& handle);
    // One step above every open or pending popup; base + increment when there is none. Screens of
    // the screen stack sort at this order plus their own counter.
    int GetNextSortingOrder() const;
    std::size_t OpenPopupCount() const { return _openPopups.size(); }
    // A popup with this screen id is open and not closed yet.
    bool IsPopupOpen(std::string_view screenId) const;

protected:
    virtual void TrackPopupOpen(const std::string& screenId);
    virtual void TrackPopupClose(const IPopupHandle<>& handle);

private:
    struct PendingPopup {
        engine::Ref<engine::Component> popup;
        int sortingOrder;
    };

    // Also above the open screens, so that a new popup is never drawn under one.
    int NextPopupSortingOrder() const;
    int StepAbove(int order) const;
    void AddPending(engine::Component& popup, int sortingOrder);
    void RemovePending(const engine::Component* popup);
    bool IsFirstLifetimeVisit(const std::string& screenId);
    engine::GameObject* Container() const;
    template <class TPopup>
    static engine::Task<void> StretchAndSetup(TPopup& popup, std::function<engine::Task<void>(TPopup&)> setupFunc);
    static void StretchOverParent(engine::Component& popup);
    static void DestroyPopup(engine::Component& popup);

    engine::Ref<engine::RectTransform> _popupContainer;
    int _sortingOrderBase = DefaultSortingOrderBase;
    int _sortingOrderIncrement = DefaultSortingOrderIncrement;
    std::vector<std::shared_ptr<IPopupHandle<>>> _openPopups;  // in order of opening
    std::vector<PendingPopup> _pendingPopups;
    AssetReferenceService* _assetReferenceService = nullptr;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    IStorageService* _storageService = nullptr;
    IDateService* _dateService = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
};

template <class TPopup>
engine::Task<std::shared_ptr<IPopupHandle<typename TPopup::ResultType>>> PopupService::Open(
    VTPrefabReference<TPopup> popupReference, std::function<engine::Task<void>(TPopup&)> setupFunc) {
    if (!setupFunc) throw std::invalid_argument("[PopupService] Open needs a set-up");
    std::optional<Prefab<TPopup>> prefab = co_await _assetReferenceService->LoadPrefabReferenceAsync<TPopup>(popupReference);
    if (!prefab) throw std::runtime_error("[PopupService] No popup template for " + popupReference.ToString());

    TPopup* created = nullptr;
    const engine::Component* pending = nullptr;
    // The arguments are named first: g++ 12 destroys temporaries of an awaited call inside a try
    // twice, which frees a set-up that holds anything on the heap twice.
    IPrefabFactoryService::InitFunc<TPopup> init = [this, &pending](TPopup& popup) {
        const int order = NextPopupSortingOrder();
        popup.SetSortingOrder(order);
        AddPending(popup, order);
        pending = &popup;
    };
    IPrefabFactoryService::SetupFunc<TPopup> setup = [setupFunc](TPopup& popup) { return StretchAndSetup(popup, setupFunc); };
    try {
        engine::Task<TPopup*> instantiate =
            _prefabFactoryService->InstantiateAsync<TPopup>(*prefab, engine::Vector3{}, 0.0f, Container(), std::move(init), std::move(setup));
        created = co_await instantiate;
    } catch (...) {
        RemovePending(pending);
        throw;
    }
    RemovePending(pending);
    if (!created) throw engine::OperationCanceledException();
    // Closed while it prepared: it is neither shown nor listed, and goes at once.
    if (created->IsClosed()) {
        std::shared_ptr<IPopupHandle<typename TPopup::ResultType>> closed = created->Handle();
        DestroyPopup(*created);
        co_return closed;
    }

    TrackPopupOpen(created->ScreenId());
    created->Open(true);
    std::shared_ptr<IPopupHandle<typename TPopup::ResultType>> handle = created->Handle();
    _openPopups.push_back(handle);
    co_return handle;
}

template <class TPopup>
engine::Task<void> PopupService::StretchAndSetup(TPopup& popup, std::function<engine::Task<void>(TPopup&)> setupFunc) {
    StretchOverParent(popup);
    co_await setupFunc(popup);
}

}  // namespace parlor
