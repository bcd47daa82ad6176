#pragma once

#include <string>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/LevelDifficulty.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace parlor {

struct LevelHeaderWidgetParam {
    int LevelNumber = 0;
    parlor::LevelDifficulty LevelDifficulty = parlor::LevelDifficulty::Normal;
};

// The level number on a badge whose look follows the level's difficulty; the first entry of the
// template's data is the look of a difficulty without one.
class LevelHeaderWidget : public VTWidget<LevelHeaderWidgetParam> {
public:
    using Param = LevelHeaderWidgetParam;
    struct Data {
        parlor::LevelDifficulty LevelDifficulty = parlor::LevelDifficulty::Normal;
        engine::Text* Label = nullptr;
        std::string Sprite;
    };

    // Template set-up.
    void SetImage(engine::Image* image) { _image = image; }
    void AddData(const Data& data);

    void Setup(int levelNumber, parlor::LevelDifficulty levelDifficulty);
    // The label shown, or null.
    engine::Text* ShownLabel() const;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;

private:
    struct Entry {
        parlor::LevelDifficulty difficulty;
        engine::Ref<engine::Text> label;
        std::string sprite;
    };
    engine::Ref<engine::Image> _image;
    std::vector<Entry> _data;
};

}  // namespace parlor
