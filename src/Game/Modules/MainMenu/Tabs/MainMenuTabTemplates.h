#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class BottomBarWidget;
class MainMenuTutorialWidget;

// The main menu's bottom bar, its tab pages (each also reached by its asset GUID, as the tab
// buttons load them) and the menu's step tutorial.
struct MainMenuTabTemplates {
    static constexpr const char* ShopPage = "5b0b7a9e1c2d4e3f8a6b5c4d3e2f1a01";
    static constexpr const char* DailyGoalsPage = "5b0b7a9e1c2d4e3f8a6b5c4d3e2f1a02";
    static constexpr const char* StarGalleryPage = "5b0b7a9e1c2d4e3f8a6b5c4d3e2f1a03";
    static constexpr const char* DailyGoalsIntroText = "Daily goals are here! Finish them for rewards.";
    static constexpr const char* EventNotRunningText = "No daily goals right now. Check back soon!";

    static void Register(engine::TemplateRegistry& templates);
    // The bar along `parent`'s bottom edge; its pages go under `contentContainer`.
    static BottomBarWidget& BuildBottomBar(engine::GameObject& parent, engine::GameObject& contentContainer, float height);
    // The tutorial widget on `root`, with its own view under `viewParent`.
    static MainMenuTutorialWidget& BuildTutorial(engine::GameObject& root, engine::GameObject& viewParent);
};

}  // namespace parlor
