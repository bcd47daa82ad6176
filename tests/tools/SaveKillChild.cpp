// The child of the save kill test. It opens the save in a data folder, checks it and reports
// "loaded <count>" (or "broken ..." / "storeerror ..."), then runs command chains that advance
// the count for ever until it is killed, reporting "write" as each save of the store is marked and
// "done <count>" once each chain's save is on disk, written by the store's writer thread. With --verify it stops after the check. Reports
// go straight to stdout, unbuffered, so that a kill loses none that was made.
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/GameRegistrations.h"
#include "Contexts/GlobalContext.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/ModelContainerService/ModelContainerService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PreferencesStore.h"

namespace parlor::savekill {

void Report(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n <= 0) std::_Exit(3);
        written += static_cast<std::size_t>(n);
    }
}

// Big enough that a save takes a while, so kills land inside writes; every entry is the count.
constexpr std::size_t PayloadSize = 2000;

class CounterContainer : public VTModelContainer {
public:
    int Count = 0;
    std::vector<int> Payload;
    void ToJson(nlohmann::json& json) const override { json = FieldJson::Write(*this); }
    void FromJson(const nlohmann::json& json) override { FieldJson::ReadFields(json, *this); }
    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Payload", Payload);
    }
    bool IsWhole() const {
        if (Payload.size() != PayloadSize) return false;
        for (int entry : Payload)
            if (entry != Count) return false;
        return true;
    }
    void Advance() {
        ++Count;
        Payload.assign(PayloadSize, Count);
    }
};

// Changed in the same chain as the counter: the two must always agree on disk.
class MirrorContainer final : public CounterContainer {};

struct IncrementCommandParams {
    PARLOR_COMMAND_PARAMS(IncrementCommandParams)
};

class IncrementCommand final : public VTCommand<IncrementCommandParams> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {
        _counter = _containerService->GetContainer<CounterContainer>();
        _mirror = _containerService->GetContainer<MirrorContainer>();
    }

protected:
    bool CanExecuteInternal(const Params&, Status& status) override {
        if (!_counter || !_mirror) status.ReasonMessage = "No containers";
        return _counter && _mirror;
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override {
        _counter->Advance();
        _mirror->Advance();
    }

private:
    std::shared_ptr<CounterContainer> _counter;
    std::shared_ptr<MirrorContainer> _mirror;
};
PARLOR_COMMAND_EXTENSIONS(IncrementCommand)

// The real store, announcing each flush so the test can aim its kills inside writes.
class AnnouncingPreferences final : public engine::IPreferences {
public:
    explicit AnnouncingPreferences(std::shared_ptr<engine::IPreferences> inner) : _inner(std::move(inner)) {}
    std::int32_t GetInt(const std::string& key, std::int32_t d) const override { return _inner->GetInt(key, d); }
    void SetInt(const std::string& key, std::int32_t v) override { _inner->SetInt(key, v); }
    float GetFloat(const std::string& key, float d) const override { return _inner->GetFloat(key, d); }
    void SetFloat(const std::string& key, float v) override { _inner->SetFloat(key, v); }
    std::string GetString(const std::string& key, const std::string& d) const override { return _inner->GetString(key, d); }
    void SetString(const std::string& key, const std::string& v) override { _inner->SetString(key, v); }
    bool HasKey(const std::string& key) const override { return _inner->HasKey(key); }
    void DeleteKey(const std::string& key) override { _inner->DeleteKey(key); }
    void DeleteAll() override { _inner->DeleteAll(); }
    void Save() override {
        Report("write");
        _inner->Save();
    }
    bool HasUnsavedChanges() const override { return _inner->HasUnsavedChanges(); }
    void SaveLater() override {
        Report("write");
        _inner->SaveLater();
    }
    bool WritesInBackground() const override { return _inner->WritesInBackground(); }
    void HandOverPending() override { _inner->HandOverPending(); }
    std::string Flush() override { return _inner->Flush(); }
    void SetWriteResultHandler(WriteResultHandler onResult) override { _inner->SetWriteResultHandler(std::move(onResult)); }

private:
    std::shared_ptr<engine::IPreferences> _inner;
};

int Run(const std::string& dataDir, bool verifyOnly) {
    engine::Engine engine;
    engine::GameObject* boot = engine.Scenes().ActiveScene().CreateObject("GlobalContext");
    boot->SetActive(false);
    auto* context = boot->AddComponent<GlobalContext>();
    auto* crashlytics = boot->CreateChild("Crashlytics")->AddComponent<CrashlyticsService>();
    boot->CreateChild("Analytics")->AddComponent<AnalyticsService>();
    auto* commands = boot->CreateChild("Commands")->AddComponent<CommandService>();
    boot->CreateChild("Date")->AddComponent<DateService>();
    auto store = std::make_shared<engine::PreferencesStore>(dataDir, [](const std::string& code, const std::string& message) {
        Report("storeerror " + code + " " + message);
    });
    store->StartBackgroundWriter();  // as the game writes
    auto* storage = boot->CreateChild("Storage")->AddComponent<PrefsStorageService>(std::make_shared<AnnouncingPreferences>(store));
    boot->CreateChild("Configs")->AddComponent<ConfigService>();
    boot->CreateChild("Levels")->AddComponent<JsonConfigService>();
    auto* containers = boot->CreateChild("Containers")->AddComponent<ModelContainerService>();
    GameRegistrations::RegisterContainers(*containers);
    boot->SetActive(true);
    context->Initialize();

    auto meta = containers->GetContainer<GameMetaModelContainer>();
    auto counter = containers->GetContainer<CounterContainer>();
    auto mirror = containers->GetContainer<MirrorContainer>();
    if (!crashlytics->Reports().empty()) {
        const auto report = crashlytics->Reports().front();
        Report("broken report " + report.Title + ": " + report.Text);
        return 1;
    }
    if (!meta && !counter && !mirror) {
        containers->SetContainer(std::make_shared<GameMetaModelContainer>());
        counter = std::make_shared<CounterContainer>();
        containers->SetContainer(counter);
        containers->SetContainer(std::make_shared<MirrorContainer>());
        Report("loaded 0");
    } else if (!meta || !counter || !mirror) {
        Report("broken some containers are missing");
        return 1;
    } else if (!counter->IsWhole() || !mirror->IsWhole() || counter->Count != mirror->Count ||
               meta->SaveTimestamp == VTTimestamp::Zero) {
        Report("broken counter " + std::to_string(counter->Count) + " mirror " + std::to_string(mirror->Count));
        return 1;
    } else {
        Report("loaded " + std::to_string(counter->Count));
    }
    if (verifyOnly) return 0;

    for (;;) {
        IncrementCommandExtensions::ExecuteIncrementCommand(*commands);
        // The chain is finished once the writer has it on disk; the frame's hand-over and the
        // wait for it, as a pause does.
        if (!storage->Flush()) {
            Report("broken the write failed: " + store->Flush());
            return 1;
        }
        if (!crashlytics->Reports().empty()) {
            Report("broken report " + crashlytics->Reports().front().Title);
            return 1;
        }
        Report("done " + std::to_string(counter->Count));
    }
}

}  // namespace parlor::savekill

int main(int argc, char** argv) {
    if (argc < 2) {
        parlor::savekill::Report("usage: parlor_save_kill_child DATA_DIR [--verify]");
        return 2;
    }
    return parlor::savekill::Run(argv[1], argc > 2 && std::string(argv[2]) == "--verify");
}
