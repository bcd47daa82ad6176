#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor::capturecat {

// The object templates of the board's living part: the cat, its two effects, its fall sound, the
// cat box and the link of a combined group's chain. One unit a cell.
struct CtcCatTemplates {
    static constexpr const char* CatFallParticles = "CaptureCat/CatFallParticles";
    static constexpr const char* CatBalloonParticles = "CaptureCat/CatBalloonParticles";
    static constexpr const char* CatFallSfx = "CaptureCat/CatFallSfx";

    static void Register(engine::TemplateRegistry& templates);

private:
    static void BuildCat(engine::GameObject& root);
    static void BuildCatBox(engine::GameObject& root);
};

}  // namespace parlor::capturecat
