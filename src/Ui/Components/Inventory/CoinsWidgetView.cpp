#include "Ui/Components/Inventory/CoinsWidgetView.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/IResourceChangedResult.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Components/UiButton.h"
#include "Vantor/AbstractVTAssetReferenceExtensions.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void CoinsWidgetView::SetViews(engine::Text* amountText, engine::Image* icon, engine::GameObject* particles,
                               engine::Transform* attractorTarget, UiButton* shopButton, engine::GameObject* addContainer) {
    _coinsAmountText = amountText;
    _iconImage = icon;
    _particles = particles;
    _attractorTarget = attractorTarget;
    _coinsShopButton = shopButton;
    _addContainer = addContainer;
}

void CoinsWidgetView::Setup() { SetParams(std::make_shared<VoidType>()); }

void CoinsWidgetView::Init(ContextBase& context) {
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
    _globalAudio = &context.GetService<IGlobalAudio>();
    _configService = &context.GetService<ConfigService>();
    _coinResourceConfig = _configService->GetConfig<ResourceConfig>(ResourceConfigConstants::Coins.Value());
    RegisterCommandListener<IResourceChangedResult>([this](const IResourceChangedResult& result, const CommandContext&) {
        if (result.GetChangedResources().Contains(ResourceConfigConstants::Coins)) RefreshCoins();
    });
}

engine::Task<void> CoinsWidgetView::Prepare() {
    RefreshCoins();
    // Without an icon of its own the template's coin stays.
    if (_coinResourceConfig && AbstractVTAssetReferenceExtensions::IsValid(_coinResourceConfig->IconRef))
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(_coinResourceConfig->IconRef, _iconImage));
    return VTWidget::Prepare();
}

void CoinsWidgetView::RefreshCoins() {
    if (!_inventoryDataProvider) return;
    SetAmountText(_inventoryDataProvider->GetResourceAmount(ResourceConfigConstants::Coins) - _claimedAmount);
}

void CoinsWidgetView::ClaimCoinAmount(std::int32_t resourceAmount) {
    _claimedAmount += resourceAmount;
    RefreshCoins();
}

void CoinsWidgetView::RestoreCoinAmount(std::int32_t resourceAmount) {
    _claimedAmount -= resourceAmount;
    RefreshCoins();
}

void CoinsWidgetView::ResetClaimedCoinAmount() {
    _claimedAmount = 0;
    RefreshCoins();
}

void CoinsWidgetView::SetCoinsNew(std::int32_t amount) { SetAmountText(amount); }

void CoinsWidgetView::SetAmountText(std::int32_t amount) {
    if (engine::Text* text = _coinsAmountText.Get()) text->SetText(std::to_string(amount));
}

engine::Tween CoinsWidgetView::AnimateCounter(std::int32_t from, std::int32_t to) {
    auto shown = std::make_shared<std::optional<std::int32_t>>();
    engine::Tween tween = engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to),
                                                CountInFrames / 60.0f, [this, shown](float value) {
                                                    const auto number = static_cast<std::int32_t>(std::lround(value));
                                                    if (*shown == number) return;
                                                    const bool first = !shown->has_value();
                                                    *shown = number;
                                                    SetAmountText(number);
                                                    if (!first && _globalAudio) _globalAudio->PlayCoinDepositSfx();
                                                });
    tween.SetLink(GetGameObject());
    return tween;
}

void CoinsWidgetView::EnableParticles(bool isEnabled) {
    if (engine::GameObject* particles = _particles.Get()) particles->SetActive(isEnabled);
}

void CoinsWidgetView::ConfigureClickable(bool isClickable) {
    if (UiButton* button = _coinsShopButton.Get()) button->SetDisabled(!isClickable);
    if (engine::GameObject* add = _addContainer.Get()) add->SetActive(isClickable);
}

}  // namespace parlor
