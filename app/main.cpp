/*
 * Turns the command line into options and runs the game with them; bad arguments print the usage
 * to stderr and return 2, and help prints it to stdout and returns 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "DevOps/ArgumentHelper.h"
#include "GameApp.h"

int main(int argc, char** argv) {
    parlor::ArgumentHelper::SetCommandLine(argc, argv);  // the build properties read their overrides here
    // Starts at argv + 1 to leave out the program name.
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = parlor::app::ParseArguments(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "parlor: %s\n\n%s", parsed.error.c_str(), parlor::app::UsageText("parlor").c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(parlor::app::UsageText("parlor").c_str(), stdout);
        return 0;
    }
    return parlor::app::GameApp(parsed.options).Run();
}
