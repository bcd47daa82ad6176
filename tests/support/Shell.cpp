/*
 * Runs command lines through the system shell and returns their output and exit status; the game
 * runner only builds such a line.
 */
#include "Shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace parlor::test {

CommandRun Shell(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    // The run keeps its defaults here: status -1 and no output.
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

CommandRun RunInVirtualWindow(const std::string& dir, const std::string& dataDir, const std::string& script) {
    // The cd comes first, so relative data and script paths are resolved against `dir`.
    return Shell("cd '" + dir + "' && SDL_RENDER_VSYNC=0 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' '" + PARLOR_APP_PATH +
                 "' --size 270x480 --data-dir '" + dataDir + "' --script '" + script + "'");
}

}  // namespace parlor::test
