#pragma once

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The object templates of the star gallery's track: the content with its three lists, input
// shield and indicator, and the tube's bottom starting piece.
struct StarGalleryContentTemplates {
    static constexpr const char* Content = "Widgets/StarGalleryContent";
    static constexpr const char* TubeStart = "Widgets/StarGalleryTubeStart";
    static constexpr float Width = 1000;
    static constexpr float Height = 1500;
    static constexpr float CellHeight = 300;

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor
