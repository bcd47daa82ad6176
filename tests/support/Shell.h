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

}  // namespace parlor::test
