#pragma once

#include "Framework/Vantor/Commands/VTCommand.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class ContextBase;
class IModelContainerService;
class IStorageService;
class SatoriService;
struct CommandContext;

// Mirrors the player's name into the live-operations user properties "playerName" and
// "playerNameType". Each main-menu entry first gives a new profile its default name; a send
// happens when the name differs from the last one sent successfully, and again after every name
// change. Sends are fire-and-forget: a failed one is tried again on the next entry or change.
class PlayerProfileNameSync {
public:
    static constexpr const char* LastSyncedNameStorageKey = "PlayerProfileLastSyncedNameKey";
    static constexpr const char* PlayerNamePropertyKey = "playerName";
    static constexpr const char* PlayerNameTypePropertyKey = "playerNameType";

    // Resolves its services from `context` and listens to every executed command for the run.
    explicit PlayerProfileNameSync(ContextBase& context);
    PlayerProfileNameSync(const PlayerProfileNameSync&) = delete;
    PlayerProfileNameSync& operator=(const PlayerProfileNameSync&) = delete;

    // On every main-menu entry.
    void EnsureInitializedAndSync();
    // One send attempt; it finishes at once when there is nothing new to send.
    engine::Task<void> SyncAsync();

private:
    void OnCommandExecuted(const VTCommand<>::Result& result, const CommandContext& context);

    CommandService* _commandService = nullptr;
    SatoriService* _satoriService = nullptr;
    IStorageService* _storageService = nullptr;
    IModelContainerService* _modelContainerService = nullptr;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
