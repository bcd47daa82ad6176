#pragma once

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The templates of the mastery and profile pieces the meta-game widgets' area registers: the
// game and badge rows and their sections, the badge track, the avatar cell, the top game, the
// profile's picture, star journey, edit button and stats. Their keys are MetaWidgetTemplates'.
struct MasteryProfileTemplates {
    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor
