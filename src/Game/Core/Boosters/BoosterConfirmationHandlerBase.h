/*
 * Lights up the items a targeted booster may be used on, and puts them back when the selection
 * ends. The eligible items come from the command status, and a provider made by the derived class
 * finds the widget of each one. Starting stores both the items and the provider, and ending reuses
 * them, so the two calls form a pair on the same handler. A tap is judged against the status
 * passed with it, not against the stored items.
 */
#pragma once

#include <memory>
#include <utility>

#include "Framework/Vantor/Commands/IVTCommandStatus.h"
#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Core/Boosters/IBoosterConfirmationHandler.h"
#include "Game/Core/Boosters/IBoosterHighlightable.h"
#include "Game/Core/Boosters/IHighlightableProvider.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"

namespace parlor {

// A targeted booster's selection for a game command whose status is T (an IBoosterStatus): while
// the player picks, the eligible items sit on the highlight layer under the highlight camera and
// the HUD shows its confirmation bubble with the boosters locked.
template <class T>
class BoosterConfirmationHandlerBase : public IBoosterConfirmationHandler {
public:
    // Nothing here is owned: the config, presenter and camera manager must outlive the handler.
    // The presenter and camera manager may be null, and their steps are then skipped.
    BoosterConfirmationHandlerBase(const BoosterConfig& config, GameMenuScreenPresenter* menuPresenter,
                                   CameraManager* cameraManager)
        : _config(&config), _menuPresenter(menuPresenter), _cameraManager(cameraManager) {}

    const BoosterConfig& Config() const override { return *_config; }

    // A status of another type than T is a programming error (std::bad_cast).
    ItemSet GetHighlightableIds(const IVTCommandStatus* status) const override {
        // An empty set makes every selection invalid, so no tap can complete a confirmation
        // without a status.
        if (!status) return {};
        return CastedStatus(*status).GetGameItemModels();
    }

    bool IsValidSelection(const IBoosterHighlightable* widget, const IVTCommandStatus* status) const override {
        if (!widget) return false;
        const auto item = widget->GameItemModel();
        return item && GetHighlightableIds(status).contains(item);
    }

    engine::Task<void> ConfirmationStarted(std::shared_ptr<const IVTCommandStatus> status) override {
        // Kept in a member because ConfirmationEnded gets no status and must reset the same items
        // that were raised here.
        _activeHighlightIds = GetHighlightableIds(status.get());
        _provider = CreateHighlightableProvider();
        UpdateSortingLayer(true, _activeHighlightIds);
        if (_cameraManager) _cameraManager->EnableHighlightCamera(true);
        // The HUD comes last, so the items are already highlighted while its task is awaited.
        if (_menuPresenter) co_await _menuPresenter->BoosterConfirmationStarted(*_config);
    }

    engine::Task<void> ConfirmationEnded() override {
        // The items and the highlight camera go back only after the HUD's task has completed.
        if (_menuPresenter) co_await _menuPresenter->BoosterConfirmationEnded();
        UpdateSortingLayer(false, _activeHighlightIds);
        if (_cameraManager) _cameraManager->EnableHighlightCamera(false);
    }

protected:
    void UpdateSortingLayer(bool isOverlay, const ItemSet& ids) {
        // No provider exists before the first start, so an end without a start moves nothing.
        if (!_provider) return;
        const int layer = isOverlay ? GameObjectLayers::GameHighlighted : GameObjectLayers::Default;
        for (const auto& id : ids) {
            IBoosterHighlightable* widget = nullptr;
            // An item that is null or has no widget on the board is passed over, and the rest
            // still change layer.
            if (id && _provider->TryGetById(*id, widget) && widget) widget->SetGameObjectLayer(layer);
        }
    }

    static const T& CastedStatus(const IVTCommandStatus& status) { return dynamic_cast<const T&>(status); }

    GameMenuScreenPresenter* MenuPresenter() const { return _menuPresenter; }
    parlor::CameraManager* Camera() const { return _cameraManager; }

private:
    const BoosterConfig* _config;
    ItemSet _activeHighlightIds;
    std::unique_ptr<IHighlightableProvider> _provider;
    GameMenuScreenPresenter* _menuPresenter;
    CameraManager* _cameraManager;
};

}  // namespace parlor
