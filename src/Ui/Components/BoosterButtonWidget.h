#pragma once

#include <memory>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor {

class BoosterConfig;
class CommandService;
class IBoosterConfirmationService;
class IVTCommandStatus;
class UiButton;
class UseInventoryBoosterCommand;

struct BoosterButtonWidgetParam {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // Null leaves the slot without a command.
    const parlor::BoosterConfig* BoosterConfig = nullptr;
};

// One booster slot of the in-level HUD. A tap uses the booster from the inventory; a booster that
// needs a target first asks the running game for one through the confirmation service and is
// used with what the player picked. The rules (level lock, free first use, payment, applying)
// are the use command's. The slot's panels and the buy flow are not built yet.
class BoosterButtonWidget : public VTWidget<BoosterButtonWidgetParam> {
public:
    using Param = BoosterButtonWidgetParam;

    void Setup(MiniGameType miniGameType, const BoosterConfig* boosterConfig);
    const BoosterConfig* Booster() const;
    // The tap target, set by the object template.
    void SetButton(UiButton* button);
    UiButton* Button() const { return _boostersBtn.Get(); }

    // Cancels a running target request, if any.
    void CancelConfirmation();
    // Set by the HUD while its booster lock is held.
    bool IsBlockedByGameView = false;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    void OnButtonClick();
    engine::Task<void> RequestBoosterParams(std::shared_ptr<const IVTCommandStatus> status);

    engine::Ref<UiButton> _boostersBtn;
    CommandService* _commandService = nullptr;
    IBoosterConfirmationService* _boosterConfirmationService = nullptr;
    UseInventoryBoosterCommand* _useBoosterCommand = nullptr;
};

}  // namespace parlor
