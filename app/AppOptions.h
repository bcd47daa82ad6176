#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RendererChoice.h"

namespace parlor::app {

struct AppOptions {
    bool headless = false;
    bool help = false;
    bool demo = false;           // the engine's demo screen instead of the game
    bool demoEffects = false;    // the engine's animation and effect demo instead of the game
    bool demoWidgets = false;    // the meta-game widgets on fixture data, once the main menu is up
    bool demoPour = false;       // the liquid-sort pour prototypes instead of the game
    std::optional<int> demoBottles;  // the liquid-sort board widgets on this difficulty's backdrop
    bool demoLevelWin = false;   // the level-win pieces and the rate-us popup, once the main menu is up
    std::string demoField;       // the triple-match field on a demo pile (pile, highlight or fan), or a shipped
                                 // arrows-away level (arrows[-bump|-launch][:N])
    std::optional<long> frames;  // headless runs stop after this many frames
    std::string dataDir;         // empty: the user's data directory
    std::string assetsDir;       // empty: found next to the source tree or the executable
    std::string screenshot;      // PNG written at the end of a headless run
    std::string script;          // play script to run
    std::string liveOpsFixture;  // what the in-process live-ops back end answers
    std::string attributionFixture;  // what the in-process attribution SDK answers for this install
    bool adNoFill = false;       // the in-process ad SDK never fills a rewarded ad
    std::string device;          // device profile name
    engine::RendererChoice renderer = engine::RendererChoice::Auto;  // what the window draws with
    int width = 540;
    int height = 960;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // non-empty: the command line was wrong
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string UsageText(const std::string& program);

}  // namespace parlor::app
