// Feeds arbitrary text as the preferences file. Nothing may crash or block; whatever was read
// must save and read back cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/StorageError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = parlor::fuzz::FuzzScratch::Folder() / "prefs";
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream out(dir / engine::PreferencesStore::FileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::PreferencesStore store(dir);
    // A file of content is never left unreadable in place: it was read, or moved aside. Only a
    // newer version's file stays, and is never written over.
    try {
        store.Save();
    } catch (const engine::StorageError&) {
        if (store.LastLoadError().find("written by a newer version") == std::string::npos) std::abort();
        return 0;
    }
    engine::PreferencesStore again(dir);
    if (!again.LastLoadError().empty()) std::abort();
    return 0;
}
