#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Boosters/IHighlightableProvider.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridModel.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace parlor {
class CommandService;
class IPrefabFactoryService;
}  // namespace parlor

namespace parlor::arrowsaway {

class ARACameraWidget;
class ARAConfig;

struct ARALinesWidgetParam {
    std::shared_ptr<ARAGridModel> Model;
    const ARAConfig* Config = nullptr;
    engine::Ref<ARACameraWidget> CameraWidget;
};

// The line widgets of a level, one an arrow, with cell (x, y) at this widget's position plus
// (x, y), the grid centred on the parent's origin. It decides which arrow a finger touched (the
// tap zones), hands that line the press and its end, and fans group looks out to the lines.
class ARALinesWidget : public VTWidget<ARALinesWidgetParam>, public IHighlightableProvider {
public:
    using Param = ARALinesWidgetParam;
    static constexpr const char* TemplateKey = "ArrowsAway/Lines";

    struct Closest {
        int Index = -1;
        float Distance = 0;
    };

    static engine::Task<ARALinesWidget*> InstantiateSetupAsync(Prefab<ARALinesWidget> prefab, IPrefabFactoryService& factory,
                                                               engine::Vector3 position, engine::GameObject* parent,
                                                               std::shared_ptr<ARAGridModel> model, const ARAConfig* config,
                                                               ARACameraWidget* cameraWidget);

    void Setup(std::shared_ptr<ARAGridModel> model, const ARAConfig* config, ARACameraWidget* cameraWidget);
    // Creates a line a grid arrow, in the grid's order, each hidden until the opening draws it.
    engine::Task<void> Prepare() override;

    engine::Vector3 GetWorldPositionForPosition(Vector2Int position) const;
    // The lines still on the board, in the grid's arrow order.
    std::vector<ARALineWidget*> LineWidgets() const;
    ARALineWidget* LineUnderPointer() const { return _lineUnderPointer.Get(); }
    ARALineWidget* TryGetArrowWidget(const ARAArrowModel* model) const;
    ARALineWidget* TryGetArrowWidgetById(std::int32_t arrowId) const;
    bool TryGetById(const IGameItemModel& item, IBoosterHighlightable*& widget) const override;

    // The line no longer takes taps or group looks; its object stays.
    void RemoveWidget(ARALineWidget& lineWidget);
    void DestroyWidget(ARALineWidget& lineWidget);

    engine::Task<void> AnimateGameShow();
    engine::Task<void> AnimateArrowIsBlocker(std::int32_t arrowId);
    void ApplyHintOnArrow(std::int32_t arrowId);
    void ResetAttempts(const std::vector<std::int32_t>& arrowsToUpdate);
    void SetForceShowHelperLine(bool isShow);

    // The tap zones: the nearest arrow the tap would not launch within the narrow zone, else the
    // nearest launchable one within the wide zone, is pressed. Whether one was.
    bool TrySelectLine(engine::Vector3 touchPosition, engine::Vector2 screenPosition);
    // The nearest listed line of one kind strictly closer than maxDistance; the earlier of equals.
    std::optional<Closest> TryGetIndexForClosest(engine::Vector3 touchPosition, float maxDistance, bool canBeLaunched) const;
    // Ends the press: cancelled first unless isStillSelected, then released.
    void ResetSelectedLine(bool isStillSelected);

    Prefab<ARALineWidget> _linePrefab{ARALineWidget::TemplateKey};

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    bool CanBeLaunched(const ARALineWidget& lineWidget) const;

    IPrefabFactoryService* _prefabFactory = nullptr;
    CommandService* _commandService = nullptr;
    std::vector<engine::Ref<ARALineWidget>> _lineWidgets;
    engine::Ref<ARALineWidget> _lineUnderPointer;
};

}  // namespace parlor::arrowsaway
