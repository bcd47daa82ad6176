#pragma once

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The templates of the star gallery's pieces the meta-game widgets' area registers: the star
// indicator, the pipe segment, the section's background and the reward and unlock cells with
// their claim animation. Their keys are MetaWidgetTemplates'.
struct StarGalleryPieceTemplates {
    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor
