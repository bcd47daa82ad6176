#pragma once

#include <memory>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parlor {

struct ResourceDataWidgetParam {
    ::parlor::ResourceData ResourceData;
};

// One resource cell: its icon and its amount, or the duration of a timed item (whose amount is
// not shown).
class ResourceDataWidget : public VTWidget<ResourceDataWidgetParam> {
public:
    using Param = ResourceDataWidgetParam;

    // Set by the object template.
    void SetViews(engine::Image* resourceImage, engine::Text* resourceAmount);

    void Setup(const ResourceData& resourceData);
    engine::Task<void> Prepare() override;

    engine::Text* AmountText() const { return _resourceAmount.Get(); }
    // The text the cell shows for the resource: the duration of a timed non-booster item, else
    // the amount, empty for 0.
    static std::string AmountTextOf(const ResourceData& resourceData);

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;

private:
    engine::Ref<engine::Image> _resourceImage;
    engine::Ref<engine::Text> _resourceAmount;
};

}  // namespace parlor
