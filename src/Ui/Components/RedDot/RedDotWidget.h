#pragma once

#include <cstdint>
#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace parlor {

class RedDotDataProvider;

struct RedDotWidgetParam {
    std::string Id;
    bool ShowCount = false;
};

// The notice badge of a button or cell: a dot, optionally with the count, while red-dot entries
// are stored under its id. Follows every red dot added or cleared.
class RedDotWidget : public VTWidget<RedDotWidgetParam> {
public:
    using Param = RedDotWidgetParam;

    // Set by the object template; either may be left out.
    void SetViews(engine::GameObject* dot, engine::Text* countText);

    void Setup(std::string id, bool showCount);
    engine::Task<void> Prepare() override;

    // The entries under the badge's id; 0 without parameters or with an empty id.
    std::int32_t Count() const;
    bool IsShowing() const;
    engine::GameObject* Dot() const { return _dot.Get(); }
    engine::Text* CountText() const { return _countText.Get(); }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override { Refresh(); }

private:
    void Refresh();

    engine::Ref<engine::GameObject> _dot;
    engine::Ref<engine::Text> _countText;
    RedDotDataProvider* _redDotDataProvider = nullptr;
};

}  // namespace parlor
