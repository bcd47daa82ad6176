#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "Contexts/GlobalContext.h"
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor::fuzz {

// A scratch folder of this fuzzing process, removed when the process exits: the targets' worlds
// live for the whole process and are never destroyed, so their destructors cannot do it.
class FuzzScratch {
public:
    static const std::filesystem::path& Folder() {
        // Never destroyed, so the exit handler can still read it.
        static const auto* folder = new std::filesystem::path(Create());
        return *folder;
    }

private:
    static std::filesystem::path Create() {
        auto folder = std::filesystem::temp_directory_path() / ("parlor-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::atexit(Remove);
        return folder;
    }
    static void Remove() {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    }
};

// A headless engine with a booted global context, a crash reporter and the services a target
// adds, over a scratch folder of asset files. Built once per fuzzing process.
class FuzzWorld {
public:
    FuzzWorld() {
        engine::Console::SetStderrEnabled(false);
        _root = FuzzScratch::Folder() / "world";
        std::filesystem::create_directories(_root);
        _boot = _engine->Scenes().ActiveScene().CreateObject("GlobalContext");
        _boot->SetActive(false);
        _context = _boot->AddComponent<GlobalContext>();
        // The readers under test need no game data providers (those want the level service).
        _context->SetDataProviderCollection(VTDataProviderCollection::Create<>());
        AddService<CrashlyticsService>();
    }
    ~FuzzWorld() {
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }

    template <class T>
    T& AddService() {
        return *_boot->CreateChild("Service")->AddComponent<T>();
    }
    void Boot() {
        _boot->SetActive(true);
        _context->Initialize();
    }
    GlobalContext& Context() { return *_context; }
    const std::filesystem::path& Root() const { return _root; }

    void Write(std::string_view relative, std::string_view text) const {
        const auto path = _root / std::filesystem::path(std::string(relative));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    std::unique_ptr<engine::Engine> _engine = std::make_unique<engine::Engine>();
    std::filesystem::path _root;
    engine::GameObject* _boot = nullptr;
    GlobalContext* _context = nullptr;
};

}  // namespace parlor::fuzz
