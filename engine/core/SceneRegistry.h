#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class Scene;
class GameObject;

// Scenes are built by code registered under their catalogue address.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    void Register(std::string address, Builder builder);
    bool Has(const std::string& address) const { return _builders.count(address) > 0; }
    const Builder& Get(const std::string& address) const;
    std::vector<std::string> Addresses() const;

private:
    std::map<std::string, Builder> _builders;
};

// Object templates ("prefabs"): a builder registered under a key fills a fresh root object.
class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit TemplateRegistry(class Engine& engine) : _engine(engine) {}

    void Register(std::string key, Builder builder);
    bool Has(const std::string& key) const { return _builders.count(key) > 0; }
    std::vector<std::string> Keys() const;

    // Builds the template while inactive, then places it under `parent` (or as a root of the
    // active scene when null); Awake and OnEnable run only after the builder finished.
    // Throws TemplateError for an unknown key; a builder that throws leaves no object behind.
    GameObject* Instantiate(const std::string& key, GameObject* parent = nullptr);
    GameObject* Instantiate(const std::string& key, Scene& scene);

private:
    GameObject* Build(const std::string& key);
    class Engine& _engine;
    std::map<std::string, Builder> _builders;
};

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
