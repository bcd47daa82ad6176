/*
 * Keeps the books on popups: which are open, which are still being opened, and the sorting order
 * the next one gets. An opening popup holds its order in the pending list until it is removed from
 * there, and both lists count when a new order is chosen. Removing a handle reports the close,
 * destroys the popup and drops the handle, in that order. Opens and closes are reported to the
 * touch signals and to analytics, which needs Init to have run.
 */
#include "Services/Popup/PopupService.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/IVTPopup.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/DateService/IDateService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/StorageService/IStorageService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/ScreenVisitReporting.h"
#include "Utilities/Guid.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void PopupService::SetPopupContainer(engine::RectTransform* container) { _popupContainer = container; }

void PopupService::Init(ContextBase& context) {
    _assetReferenceService = &context.GetService<AssetReferenceService>();
    _prefabFactoryService = &context.GetService<IPrefabFactoryService>();
    _analyticsService = &context.GetService<IAnalyticsService>();
    _gameStateService = &context.GetService<IGameStateService>();
    _storageService = &context.GetService<IStorageService>();
    _dateService = &context.GetService<IDateService>();
    // The one optional service here; without it the screens count as order 0 in
    // NextPopupSortingOrder.
    _uiManagerService = context.TryGetService<IUiManagerService>();
}

engine::GameObject* PopupService::Container() const {
    // Null both before a container is set and after it has been destroyed.
    engine::RectTransform* container = _popupContainer.Get();
    return container ? &container->GetGameObject() : nullptr;
}

int PopupService::StepAbove(int order) const {
    // Orders below the base get the first step, and an increment of zero must not reach the
    // division below.
    if (order < _sortingOrderBase || _sortingOrderIncrement <= 0) return _sortingOrderBase + _sortingOrderIncrement;
    // The result is strictly above the given order and on the grid of steps. With base 100 and
    // increment 10, both 100 and 104 give 110, and 110 gives 120.
    return _sortingOrderBase + _sortingOrderIncrement * ((order - _sortingOrderBase) / _sortingOrderIncrement + 1);
}

bool PopupService::IsPopupOpen(std::string_view screenId) const {
    for (const auto& handle : _openPopups)
        if (handle && handle->ScreenId() == screenId) return true;
    return false;
}

int PopupService::GetNextSortingOrder() const {
    int top = _sortingOrderBase;
    for (const auto& handle : _openPopups) {
        // The cast gives null for a popup that is already destroyed, so its handle no longer
        // raises the order.
        if (auto* popup = dynamic_cast<IVTPopup*>(handle->Popup())) top = std::max(top, popup->SortingOrder());
    }
    // Pending popups count with the order noted when they were added, so two popups opening at the
    // same time do not get the same one.
    for (const auto& pending : _pendingPopups)
        if (pending.popup) top = std::max(top, pending.sortingOrder);
    return StepAbove(top);
}

int PopupService::NextPopupSortingOrder() const {
    const int next = GetNextSortingOrder();
    const int screens = _uiManagerService ? _uiManagerService->TopSortingOrder() : 0;
    // A tie also moves up, so the popup lies above the top screen. With base 100, increment 10 and
    // a next order of 110, a screen at 115 gives 120, while one at 90 leaves 110.
    return screens >= next ? StepAbove(screens) : next;
}

void PopupService::AddPending(engine::Component& popup, int sortingOrder) { _pendingPopups.push_back({&popup, sortingOrder}); }

void PopupService::RemovePending(const engine::Component* popup) {
    std::erase_if(_pendingPopups, [popup](const PendingPopup& pending) {
        // Entries whose popup died while opening are swept out on the same pass.
        return !pending.popup || pending.popup.Get() == popup;
    });
}

void PopupService::StretchOverParent(engine::Component& popup) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&popup.GetTransform())) rect->StretchToParent();
}

void PopupService::DestroyPopup(engine::Component& popup) { popup.GetEngine().Destroy(&popup.GetGameObject()); }

void PopupService::RemovePopupHandle(const IPopupHandle<>& handle) {
    // Walks backwards, so an erase does not shift the entries still to be visited.
    for (std::size_t i = _openPopups.size(); i-- > 0;) {
        if (_openPopups[i].get() != &handle) continue;
        std::shared_ptr<IPopupHandle<>> removed = _openPopups[i];  // keeps the handle while it is reported
        TrackPopupClose(*removed);
        // The popup may be gone already; the close is still reported and the handle still dropped.
        if (engine::Component* popup = removed->Popup()) popup->GetEngine().Destroy(&popup->GetGameObject());
        _openPopups.erase(_openPopups.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool PopupService::IsFirstLifetimeVisit(const std::string& screenId) {
    const std::string key = VisitedScreenKeyPrefix + screenId;
    const bool visited = _storageService->Get<bool>(key, false);
    // Asking marks the screen as visited, so a second call for the same id returns false. Ask once
    // per opening.
    if (!visited) _storageService->Set<bool>(key, true);
    return !visited;
}

void PopupService::TrackPopupOpen(const std::string& screenId) {
    ScreenTouchSignals::RaisePopupShown(screenId);
    const double sinceLaunch = GetEngine().GetTime().UnscaledTime();
    ScreenVisitReporting::ReportOpened(*_analyticsService, ScreenVisitReporting::DefaultFields(screenId, sinceLaunch), sinceLaunch,
                                       screenId, IsFirstLifetimeVisit(screenId), std::string(EnumName(_gameStateService->CurrentState())));
}

void PopupService::TrackPopupClose(const IPopupHandle<>& handle) {
    const std::string screenId = handle.ScreenId();
    ScreenTouchSignals::RaisePopupHidden(screenId);
    const double sinceLaunch = GetEngine().GetTime().UnscaledTime();
    // Both times are in ticks of the game clock; a popup open for 25,009,999 ticks is reported
    // with 2500 ms.
    const auto open = VTTimestamp(_dateService->UtcNow()).TicksSinceEpochTime - handle.OpenTime().TicksSinceEpochTime;
    const std::int64_t durationMs = open / 10'000;  // ticks of 100 ns, truncated
    ScreenVisitReporting::ReportClosed(*_analyticsService, ScreenVisitReporting::DefaultFields(screenId, sinceLaunch), sinceLaunch,
                                       screenId, std::string(EnumName(_gameStateService->CurrentState())), durationMs);
}

}  // namespace parlor
