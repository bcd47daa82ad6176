#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScrollRect;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class IPrefabFactoryService;
class ResourceDataWidget;
class ShopProductConfig;
class UiButton;

struct ShopResultPopupResult {
    bool WasSuccess = false;
};

// The outcome of a purchase: processing while the store works, then success with the product's
// rewards, deferred, or failure with its reason. The shop drives it; OK tells whether the
// purchase went through, and a success stays one whatever is shown after it.
class ShopResultPopup : public VTPopup<VoidType, ShopResultPopupResult> {
public:
    using Param = VoidType;
    using Result = ShopResultPopupResult;
    static constexpr const char* ScreenIdText = "ShopResultPopup";
    static constexpr const char* OkButtonId = "ShopResultPopup.Primary";

    enum class ResultIcon { Success = 0, Deferred = 1, Failure = 2, Processing = 3 };
    struct ResultIconEntry {
        ResultIcon Type = ResultIcon::Processing;
        engine::Ref<engine::GameObject> ResultObject;
        std::string StateText;
        bool ShowOkButton = false;
    };
    struct Views {
        std::vector<ResultIconEntry> ResultIcons;
        engine::Ref<UiButton> OkButton;
        engine::Ref<engine::Text> InfoText;
        engine::Ref<engine::GameObject> RewardContainer;
        engine::Ref<engine::ScrollRect> RewardScrollView;
        Prefab<ResourceDataWidget> RewardCell;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIdText; }

    void PurchaseSuccess(const ShopProductConfig& product);
    void PurchaseDeferred();
    void PurchaseFailed(const std::string& error);
    bool PurchaseSucceeded() const { return _purchaseSucceeded; }

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override;

private:
    void ShowState(ResultIcon icon, const std::string& additionalInfo = {});
    engine::Task<void> ShowRewards(ResourceCollection rewards);
    void OnOkClicked();

    Views _views;
    IPrefabFactoryService* _prefabFactoryService = nullptr;
    bool _purchaseSucceeded = false;
    bool _isClosing = false;
};

}  // namespace parlor
