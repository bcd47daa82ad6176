#include "support/PlayScriptSaves.h"

#include <stdexcept>

#include "support/TestPaths.h"

namespace parlor::test {

void InstallPlayScriptSave(const std::string& name, const std::filesystem::path& dataFolder) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(PARLOR_TEST_FIXTURES) / "Saves" / "PlayScripts" / name;
    if (!fs::exists(source)) throw std::runtime_error("no fixture save " + source.string());
    fs::create_directories(dataFolder);
    fs::remove(dataFolder / "prefs.json.bak");
    fs::copy_file(source, dataFolder / "prefs.json", fs::copy_options::overwrite_existing);
}

}  // namespace parlor::test
