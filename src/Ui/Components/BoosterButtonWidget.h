#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class BoosterConfig;
class CommandService;
class GameManagerLegacyBase;
class IBoosterConfirmationService;
class IVTCommandStatus;
class ResourceConfig;
class UiButton;
class UseInventoryBoosterCommand;

struct BoosterButtonWidgetParam {
    parlor::MiniGameType MiniGameType = parlor::MiniGameType::TableSort;
    // Null leaves the slot without a command.
    const parlor::BoosterConfig* BoosterConfig = nullptr;
};

// One booster slot of the in-level HUD: the booster's icon and one of four states (locked, free,
// price tag, count), and a tap that uses the booster from the inventory, first asks the running
// game for a target, or opens the booster buy popup. The rules (level lock, free first use,
// payment, applying) are the use command's; the slot only reads its status and runs it, and
// refreshes whenever the command computes a fresh status.
class BoosterButtonWidget : public VTWidget<BoosterButtonWidgetParam> {
public:
    using Param = BoosterButtonWidgetParam;
    static constexpr const char* TemplateKey = "Hud/BoosterButton";
    // Automation id of the tap target; its sub-id is the booster's name without
    // blanks ("Undo", "ExtraSpace").
    static constexpr const char* AutomationId = "BoosterButton";

    // The object template's parts.
    struct Parts {
        UiButton* boostersBtn = nullptr;
        engine::Image* boosterIcon = nullptr;
        engine::Text* boosterName = nullptr;  // the booster's name beside an icon-less look
        engine::SkeletonGraphic* boosterSkeletonIcon = nullptr;
        engine::GameObject* boosterCountAndCostPanel = nullptr;
        engine::GameObject* boosterCountPanel = nullptr;
        engine::Text* boosterAmountText = nullptr;
        engine::GameObject* priceTagPanel = nullptr;
        engine::GameObject* freePanel = nullptr;
        engine::GameObject* lockedPanel = nullptr;
    };
    static void RegisterTemplate(engine::TemplateRegistry& templates);
    // The template's content on `root`.
    static void Build(engine::GameObject& root);

    void Setup(MiniGameType miniGameType, const BoosterConfig* boosterConfig);
    const BoosterConfig* Booster() const;
    void SetParts(const Parts& parts);
    UiButton* Button() const { return _boostersBtn.Get(); }
    // The sprite the slot's icon shows now (the booster's picture once loaded); empty without an
    // icon image.
    std::string IconSprite() const;

    // Cancels a running target request, if any.
    void CancelConfirmation();
    // Set by the HUD while its booster lock is held.
    bool IsBlockedByGameView = false;

    // What the slot shows now.
    enum class Panel { Locked, Free, PriceTag, Count };
    Panel ShownPanel() const { return _shownPanel; }
    bool IsBuyFlowRunning() const { return _isBuyFlowRunning; }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
    void Dispose() override;

private:
    void OnButtonClick();
    void RefreshView();
    void RefreshPanels();
    void UpdateBoosterAmount();
    void UpdateIcon();
    void PlayUsedAnimation();
    engine::Task<void> RequestBoosterParams(std::shared_ptr<const IVTCommandStatus> status);
    engine::Task<void> LaunchBuyBoosterFlow(const BoosterConfig* boosterConfig);

    engine::Ref<UiButton> _boostersBtn;
    engine::Ref<engine::Image> _boosterIcon;
    engine::Ref<engine::Text> _boosterName;
    engine::Ref<engine::SkeletonGraphic> _boosterSkeletonIcon;
    engine::Ref<engine::GameObject> _boosterCountAndCostPanel;
    engine::Ref<engine::GameObject> _boosterCountPanel;
    engine::Ref<engine::Text> _boosterAmountText;
    engine::Ref<engine::GameObject> _priceTagPanel;
    engine::Ref<engine::GameObject> _freePanel;
    engine::Ref<engine::GameObject> _lockedPanel;

    engine::Ref<ContextBase> _context;
    // The resource whose picture the icon holds or is loading, so a refresh does not load it again.
    const ResourceConfig* _iconResource = nullptr;
    CommandService* _commandService = nullptr;
    IBoosterConfirmationService* _boosterConfirmationService = nullptr;
    GameManagerLegacyBase* _legacyGameManager = nullptr;
    UseInventoryBoosterCommand* _useBoosterCommand = nullptr;
    engine::Connection _statusChanged;
    engine::Connection _commandExecuted;
    bool _isRefreshing = false;
    Panel _shownPanel = Panel::Locked;
    bool _isBuyFlowRunning = false;
};

}  // namespace parlor
