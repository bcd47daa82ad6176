#pragma once

#include <string>

namespace parlor {

class CommandService;
class TutorialDataProvider;

// The save's viewed-tutorial keys as the tutorial frameworks use them. Keys are shared by every
// game, so a key recorded elsewhere already is no error: recording checks first and leaves it.
class TutorialFlags {
public:
    TutorialFlags() = default;
    TutorialFlags(TutorialDataProvider& provider, CommandService& commands) : _provider(&provider), _commands(&commands) {}

    bool IsPassed(const std::string& key) const;
    // Whether the key was recorded now.
    bool SetPassed(const std::string& key) const;

private:
    TutorialDataProvider* _provider = nullptr;
    CommandService* _commands = nullptr;
};

}  // namespace parlor
