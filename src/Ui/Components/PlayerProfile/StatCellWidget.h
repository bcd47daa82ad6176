#pragma once

#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parlor {

struct StatCellWidgetParam {
    std::string Icon;  // sprite
    std::string Label;
    std::string Value;
};

// One counter of the profile's stats: an icon, what it counts and the number.
class StatCellWidget : public VTWidget<StatCellWidgetParam> {
public:
    using Param = StatCellWidgetParam;

    // Set by the object template.
    void SetViews(engine::Image* icon, engine::Text* label, engine::Text* value);
    engine::Image* Icon() const { return _icon.Get(); }
    engine::Text* Label() const { return _label.Get(); }
    engine::Text* Value() const { return _value.Get(); }

    void Setup(std::string icon, std::string label, std::string value);
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::Text> _value;
};

}  // namespace parlor
