#pragma once

#include <string>

#include "support/TestPaths.h"  // the programs the suites run

namespace parlor::test {

struct CommandRun {
    int status = -1;  // the exit status, or -1 when the command did not exit normally
    std::string output;  // standard output and error together
};

// Runs a shell command line to its end and collects what it printed.
CommandRun Shell(const std::string& command);

// Runs the game in a small window under a virtual display, in the folder `dir`, with the data
// folder and play script given. SDL's X11 start-up leaks inside the system libraries, which is
// not ours to report; without vertical sync the run does not wait out the display's frames.
CommandRun RunInVirtualWindow(const std::string& dir, const std::string& dataDir, const std::string& script);

}  // namespace parlor::test
