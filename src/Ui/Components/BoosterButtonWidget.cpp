/*
 * Shows one booster slot and turns a tap into using the booster, asking for its target or opening
 * the popup that sells it. What is shown comes from the status of a use command, which
 * OnParamsChanged builds once Init has fetched the command service; until then the slot looks
 * locked. Changes of that status and commands executed elsewhere both lead back to RefreshView.
 * The waits for a target or a purchase can outlast the widget, so they test a Ref to it before
 * going on.
 */
#include "Ui/Components/BoosterButtonWidget.h"

#include "Commands/BuyBoosterPopUpCommand.h"
#include "Commands/CommandBase.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Core/Managers/GameManagerLegacyBase.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/BoosterConfirmationService/IBoosterConfirmationService.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/anim/AnimationState.h"
#include "engine/async/CancellationToken.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// Needs a non-null BoosterConfig, which the callers check first. The data is null for the command
// that drives the view and holds the player's pick in RequestBoosterParams.
UseInventoryBoosterCommand& UseCommand(CommandService& commands, const BoosterButtonWidgetParam& params,
                                       std::shared_ptr<BoosterAdditionalDataBase> data) {
    return UseInventoryBoosterCommandExtensions::GetUseInventoryBoosterCommand(
        commands, params.MiniGameType, params.BoosterConfig->ResourceConfig.Uuid(), std::move(data));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

engine::GameObject* Circle(engine::GameObject& parent, const char* name, engine::Vector2 position, float size,
                           const char* sprite, engine::Color color) {
    engine::GameObject* object = PopUpLayout::Box(parent, name, position, {size, size});
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // Decorations take no raycasts, so a tap on them reaches the button beneath.
    image->SetRaycastTarget(false);
    return object;
}

engine::Text* SmallLabel(engine::GameObject& parent, const char* text, float fontSize, engine::Color color) {
    auto* label = PopUpLayout::Box(parent, "Label", {0, 0}, {200, 80})->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlign::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

}  // namespace

void BoosterButtonWidget::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) { Build(root); });
}

// Collects the pieces the widget changes later in a local Parts and hands them over together at
// the end. The count, price and free badges share one parent, so a locked slot hides them with a
// single switch.
void BoosterButtonWidget::Build(engine::GameObject& root) {
    {
        auto* rt = root.EnsureRectTransform();
        rt->SetSizeDelta({200, 200});
        auto* background = root.AddComponent<engine::Image>();
        background->SetSprite("rounded_rect");
        background->SetType(engine::ImageMode::Sliced);
        background->SetColor({0.98f, 0.86f, 0.45f, 1});
        auto* button = root.AddComponent<engine::Button>();
        auto* uiButton = root.AddComponent<UiButton>();
        uiButton->SetButton(button);
        // OnParamsChanged adds the booster's name to this id, which tells several slots apart.
        root.AddComponent<AutomatedInteractionId>(AutomationId);
        auto* widget = root.AddComponent<BoosterButtonWidget>();

        Parts parts;
        parts.boostersBtn = uiButton;
        parts.boosterIcon = Circle(root, "Icon", {0, 20}, 110, "circle", {0.55f, 0.35f, 0.75f, 1})->GetComponent<engine::Image>();
        // Inset from the button's sides, so no name runs to the edge of its face.
        engine::GameObject* nameObject = PopUpLayout::Box(root, "Name", {0, -62}, {176, 60});
        parts.boosterName = nameObject->AddComponent<engine::Text>();
        parts.boosterName->SetFontSize(34);
        // "Extra Space", "Time Freeze": the longer names are drawn smaller to stay on the button.
        parts.boosterName->SetMinFontSize(22);
        // Wrapping is off, so a long name stays on one line and shrinks from 34 towards 22.
        parts.boosterName->SetWrap(false);
        parts.boosterName->SetAlignment(engine::TextAlign::MiddleCenter);
        parts.boosterName->SetColor({0.3f, 0.2f, 0.1f, 1});
        parts.boosterName->SetRaycastTarget(false);
        // Has the disc's place and size, since UpdateIcon shows one or the other.
        engine::GameObject* skeleton = PopUpLayout::Box(root, "SkeletonIcon", {0, 20}, {110, 110});
        parts.boosterSkeletonIcon = skeleton->AddComponent<engine::SkeletonGraphic>();
        skeleton->SetActive(false);

        engine::GameObject* countAndCost = PopUpLayout::Box(root, "CountAndCost", {70, 70}, {80, 80});
        parts.boosterCountAndCostPanel = countAndCost;
        // The three badges overlap around the same spot; UpdateBoosterAmount leaves at most one of
        // them on.
        parts.boosterCountPanel = Circle(*countAndCost, "Count", {0, 0}, 76, "circle", {0.85f, 0.25f, 0.3f, 1});
        parts.boosterAmountText = SmallLabel(*parts.boosterCountPanel, "0", 44, {1, 1, 1, 1});
        parts.priceTagPanel = Circle(*countAndCost, "PriceTag", {0, 0}, 76, "icon_coin", {1, 1, 1, 1});
        SmallLabel(*parts.priceTagPanel, "+", 56, {0.3f, 0.2f, 0.05f, 1});
        parts.freePanel = PopUpLayout::Box(*countAndCost, "Free", {-20, 0}, {140, 64});
        auto* freeBack = parts.freePanel->AddComponent<engine::Image>();
        freeBack->SetSprite("capsule");
        freeBack->SetColor({0.3f, 0.7f, 0.35f, 1});
        freeBack->SetRaycastTarget(false);
        SmallLabel(*parts.freePanel, "Free", 38, {1, 1, 1, 1});
        parts.lockedPanel = Circle(root, "Locked", {0, 0}, 120, "lock", {0.35f, 0.3f, 0.4f, 1});
        widget->SetParts(parts);
    }
}

void BoosterButtonWidget::SetParts(const Parts& parts) {
    _boostersBtn = parts.boostersBtn;
    _boosterIcon = parts.boosterIcon;
    _boosterName = parts.boosterName;
    _boosterSkeletonIcon = parts.boosterSkeletonIcon;
    _boosterCountAndCostPanel = parts.boosterCountAndCostPanel;
    _boosterCountPanel = parts.boosterCountPanel;
    _boosterAmountText = parts.boosterAmountText;
    _priceTagPanel = parts.priceTagPanel;
    _freePanel = parts.freePanel;
    _lockedPanel = parts.lockedPanel;
}

// The config is kept as a pointer and not copied, so it must outlive its use by this widget.
void BoosterButtonWidget::Setup(MiniGameType miniGameType, const BoosterConfig* boosterConfig) {
    auto params = std::make_shared<Param>();
    params->MiniGameType = miniGameType;
    params->BoosterConfig = boosterConfig;
    SetParams(std::move(params));
}

std::string BoosterButtonWidget::IconSprite() const {
    const engine::Image* icon = _boosterIcon.Get();
    return icon ? icon->Sprite() : std::string();
}

const BoosterConfig* BoosterButtonWidget::Booster() const { return Params() ? Params()->BoosterConfig : nullptr; }

void BoosterButtonWidget::Init(ContextBase& context) {
    _context = &context;
    _commandService = &context.GetService<CommandService>();
    _boosterConfirmationService = &context.GetService<IBoosterConfirmationService>();
    // Optional: without a legacy manager, OnButtonClick skips the check it would make.
    _legacyGameManager = context.TryGetService<GameManagerLegacyBase>();
    if (UiButton* button = _boostersBtn.Get()) SubscribeButton(*button, [this] { OnButtonClick(); });
    // A status is computed only when asked for: after each executed command the slot asks again,
    // so a stock or lock that changed elsewhere shows without a tap.
    _commandExecuted = _commandService->CommandExecuted.Connect(
        [this](const VTCommand<>::Result&, const CommandContext&) { RefreshView(); });
    RefreshView();
}

void BoosterButtonWidget::OnParamsChanged() {
    // The old subscription is dropped before the command is replaced, so a notice about the
    // previous booster no longer refreshes this slot.
    _statusChanged = {};
    _useBoosterCommand = nullptr;
    const Param* params = Params().get();
    if (params && params->BoosterConfig && _commandService) {
        // Built without data, this command gives the status and serves boosters that need no
        // target. RequestBoosterParams gets another one for a picked target.
        _useBoosterCommand = &UseCommand(*_commandService, *params, nullptr);
        _statusChanged = _useBoosterCommand->Subscribe([this] { RefreshView(); });
    }
    if (params && params->BoosterConfig)
        if (auto* id = GetGameObject().GetComponent<AutomatedInteractionId>()) {
            // A missing resource or an empty booster name falls back to the config's own name.
            const ResourceConfig* resource = params->BoosterConfig->ResourceConfig.Get();
            std::string name = resource && !resource->BoosterName.empty() ? resource->BoosterName : params->BoosterConfig->Name();
            // Play scripts name it in one word: "Extra Space" answers to "ExtraSpace".
            std::erase(name, ' ');
            id->SetRuntimeSubId(std::move(name));
        }
    RefreshView();
}

void BoosterButtonWidget::Dispose() {
    VTWidget::Dispose();
    // Both callbacks capture this, so their connections must not outlast the widget's use.
    _statusChanged = {};
    _commandExecuted = {};
}

void BoosterButtonWidget::RefreshView() {
    // Asking for the status may compute a fresh one, whose change notice lands here again.
    if (_isRefreshing) return;
    // A nested call is dropped, not queued, as the pass under way is already reading the status.
    _isRefreshing = true;
    RefreshPanels();
    _isRefreshing = false;
}

void BoosterButtonWidget::RefreshPanels() {
    bool locked = !_useBoosterCommand;
    if (_useBoosterCommand) {
        std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
        // CanExecute must come first, since it fills in the status tested after it. A refusal
        // alone is not a lock: a booster with no stock is refused too, but LockedByLevel is false,
        // so the slot stays open and can show its price tag.
        locked = !_useBoosterCommand->CanExecute(status, false) && status && status->LockedByLevel;
    }
    SetActive(_lockedPanel, locked);
    SetActive(_boosterCountAndCostPanel, !locked);
    if (locked) {
        _shownPanel = Panel::Locked;
        // Leaving here also protects UpdateBoosterAmount, which uses the command without a null
        // test: no command always means locked.
        return;
    }
    UpdateIcon();
    UpdateBoosterAmount();
}

void BoosterButtonWidget::UpdateIcon() {
    const BoosterConfig* booster = Booster();
    const ResourceConfig* resource = booster ? booster->ResourceConfig.Get() : nullptr;
    if (!resource) return;
    engine::SkeletonGraphic* skeleton = _boosterSkeletonIcon.Get();
    const bool animated = resource->SkeletonData && skeleton;
    // Compared by address, so repeated refreshes do not set up the same skeleton again.
    if (animated && (!skeleton->IsValid() || &skeleton->Data() != resource->SkeletonData.get()))
        skeleton->Initialize(resource->SkeletonData);
    if (skeleton) skeleton->GetGameObject().SetActive(animated);
    if (engine::Image* icon = _boosterIcon.Get()) {
        icon->GetGameObject().SetActive(!animated);
        if (!animated && resource != _iconResource && _context) {
            // Recorded before the picture is looked for, so each refresh neither loads the same
            // icon again nor retries a booster that has none.
            _iconResource = resource;
            // Without a picture the template's plain disc stays.
            auto* assets = _context->TryGetService<AssetReferenceService>();
            if (assets && !AbstractVTAssetReference::IsNullEquivalent(&resource->IconRef)) {
                // The template tints its disc purple; white lets the picture show its own colours.
                icon->SetColor(engine::Color::White());
                AssetReferencesExtensions::LoadAndAssign(resource->IconRef, engine::Ref<engine::Image>(icon), assets).Forget();
            }
        }
    }
    if (engine::Text* name = _boosterName.Get()) name->SetText(resource->BoosterName);
}

void BoosterButtonWidget::UpdateBoosterAmount() {
    std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
    // Called for the status alone. The result is ignored, because a booster that cannot be used
    // now may still have a badge to show.
    _useBoosterCommand->CanExecute(status, false);
    // All three go off first, so each branch below turns on just its own; with no status, none
    // comes back.
    SetActive(_boosterCountPanel, false);
    SetActive(_priceTagPanel, false);
    SetActive(_freePanel, false);
    if (!status) return;
    // Free is tested before the need to buy, so a free booster with a stock of 0 shows the free
    // badge and not the coin.
    if (status->IsFree) {
        SetActive(_freePanel, true);
        _shownPanel = Panel::Free;
    } else if (status->HasToBuyBooster) {
        SetActive(_priceTagPanel, true);
        _shownPanel = Panel::PriceTag;
    } else {
        SetActive(_boosterCountPanel, true);
        if (engine::Text* text = _boosterAmountText.Get()) text->SetText(std::to_string(status->BoosterCount));
        _shownPanel = Panel::Count;
    }
}

// Tries three outcomes in order: use the booster now, ask for its target, or offer to sell it.
// LaunchBuyBoosterFlow calls this again after a purchase.
void BoosterButtonWidget::OnButtonClick() {
    const BoosterConfig* booster = Booster();
    if (!booster || !_useBoosterCommand) return;
    // This refusal comes before the rest, so it stops the purchase popup as well as the use.
    if (_legacyGameManager && !_legacyGameManager->CanApplyBooster(*booster)) return;
    std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
    if (_useBoosterCommand->CanExecute(status, false)) {
        // A usable booster blocked by the game view ends here, without falling through to the
        // target or purchase steps.
        if (IsBlockedByGameView) return;
        // The result may arrive after the slot is gone, so the callback holds a Ref and not this.
        engine::Ref<BoosterButtonWidget> self(this);
        _useBoosterCommand->Execute([self](const UseInventoryBoosterCommand::Result&, const CommandContext&) {
            if (BoosterButtonWidget* alive = self.Get()) {
                alive->PlayUsedAnimation();
                alive->RefreshView();
            }
        });
        return;
    }
    if (!status) return;
    // While the game view blocks, a booster that needs a target is not asked about, but it can
    // still reach the purchase test below.
    if (status->RequiresBoosterParameters && !IsBlockedByGameView) {
        RequestBoosterParams(status->MinigameApplyCommandStatus).Forget();
    } else if (status->HasToBuyBooster) {
        // The status may name the config to sell; the slot's own is the fallback.
        LaunchBuyBoosterFlow(status->Config ? status->Config : booster).Forget();
    }
}

void BoosterButtonWidget::PlayUsedAnimation() {
    engine::SkeletonGraphic* skeleton = _boosterSkeletonIcon.Get();
    // A slot showing a still picture has its skeleton inactive and plays nothing.
    if (!skeleton || !skeleton->IsActiveAndEnabled() || !skeleton->IsValid()) return;
    // "on" plays once on track 0, with a looping "idle" queued behind it, so the icon does not
    // stop on the last pose.
    skeleton->GetAnimationState().SetAnimation(0, "on", false);
    skeleton->GetAnimationState().AddAnimation(0, "idle", true, 0);
}

engine::Task<void> BoosterButtonWidget::RequestBoosterParams(std::shared_ptr<const IVTCommandStatus> status) {
    // Kept across the wait, to notice afterwards whether the slot has been given another booster.
    const BoosterConfig* booster = Booster();
    if (!booster) co_return;
    // The level can end while the player picks (the button goes with its HUD).
    engine::Ref<BoosterButtonWidget> self(this);
    auto data = co_await _boosterConfirmationService->ConfirmBoosterAsync(*booster, std::move(status));
    if (!self) co_return;
    // No data: the player cancelled, or the game takes no target for this booster.
    if (!data || !Params() || Params()->BoosterConfig != booster) co_return;
    // Obtained after the wait, from the params as they are now and with the player's pick.
    UseInventoryBoosterCommand& use = UseCommand(*_commandService, *Params(), std::move(data));
    // Asked again because stock or lock may have changed while the player was choosing.
    if (!use.CanExecute()) co_return;
    use.Execute([self](const UseInventoryBoosterCommand::Result&, const CommandContext&) {
        if (BoosterButtonWidget* alive = self.Get()) alive->RefreshView();
    });
}

// One buy flow at a time: a second tap while the popup is up would open nothing (the id is open
// already) and would wait for an answer that never comes.
engine::Task<void> BoosterButtonWidget::LaunchBuyBoosterFlow(const BoosterConfig* boosterConfig) {
    if (_isBuyFlowRunning || !boosterConfig || !_context || !Params()) co_return;
    _isBuyFlowRunning = true;
    engine::Task<bool> answer;
    {
        // Only the popup keeps the answer's source: one never answered cancels the wait.
        auto command = CommandBase::Create<BuyBoosterPopUpCommand>(*_context, Params()->MiniGameType, *boosterConfig);
        // The task has to be taken before the command is moved away in the next step.
        answer = command->ResultTask();
        CommandExtensions::StartCommand(std::move(command));
    }
    // The level can end under the popup (a losing pour, then home): the button may be gone.
    engine::Ref<BoosterButtonWidget> self(this);
    // Stays false when the wait is cancelled, so a popup closed without an answer counts as no
    // purchase.
    bool bought = false;
    try {
        bought = co_await answer;
    } catch (const engine::OperationCanceledException&) {
    }
    // Comes before the flag is reset, since the flag is a member of a widget that may no longer
    // exist.
    if (!self) co_return;
    // Reset whether or not the player bought, and before OnButtonClick, which could otherwise not
    // start another purchase.
    _isBuyFlowRunning = false;
    if (!bought) co_return;
    RefreshView();
    // Acts as a second tap: the new booster is used, or its target asked for, without the player
    // tapping again.
    OnButtonClick();
}

// Ends a pending target choice by cancelling its completion source. Nothing happens before Init
// has fetched the service or when there is no source.
void BoosterButtonWidget::CancelConfirmation() {
    if (auto* source = _boosterConfirmationService ? _boosterConfirmationService->CompletionSource() : nullptr)
        source->TrySetCanceled();
}

}  // namespace parlor
