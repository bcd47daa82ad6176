#pragma once

#include <cstdint>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace parlor {

class ConfigService;
class IGlobalAudio;
class InventoryDataProvider;
class ResourceConfig;
class UiButton;

// The coins counter: the coins owned less what a running reward fly-in still holds back, refreshed
// by every command that changes the coins.
class CoinsWidgetView : public VTWidget<VoidType> {
public:
    static constexpr int CountInFrames = 70;

    // Set by the object template; the shop button and the "+" container may be left out.
    void SetViews(engine::Text* amountText, engine::Image* icon, engine::GameObject* particles,
                  engine::Transform* attractorTarget, UiButton* shopButton = nullptr, engine::GameObject* addContainer = nullptr);

    void Setup();
    void RefreshCoins();
    // The held-back amount only changes what is shown.
    void ClaimCoinAmount(std::int32_t resourceAmount);
    void RestoreCoinAmount(std::int32_t resourceAmount);
    void ResetClaimedCoinAmount();
    std::int32_t ClaimedAmount() const { return _claimedAmount; }
    void SetCoinsNew(std::int32_t amount);
    // Counts the text up over 70 frames; every new number plays one coin-deposit sound. Dies with
    // the widget's object.
    engine::Tween AnimateCounter(std::int32_t from, std::int32_t to);
    void EnableParticles(bool isEnabled);
    void ConfigureClickable(bool isClickable);

    UiButton* CoinsShopButton() const { return _coinsShopButton.Get(); }
    engine::Transform* ParticleAttractorTarget() const { return _attractorTarget.Get(); }
    engine::Text* AmountText() const { return _coinsAmountText.Get(); }

    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    void SetAmountText(std::int32_t amount);

    engine::Ref<engine::Text> _coinsAmountText;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::GameObject> _particles;
    engine::Ref<engine::Transform> _attractorTarget;
    engine::Ref<UiButton> _coinsShopButton;
    engine::Ref<engine::GameObject> _addContainer;
    std::int32_t _claimedAmount = 0;
    ResourceConfig* _coinResourceConfig = nullptr;
    ConfigService* _configService = nullptr;
    IGlobalAudio* _globalAudio = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
};

}  // namespace parlor
