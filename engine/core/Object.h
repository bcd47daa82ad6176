#pragma once

#include <memory>

namespace engine {

// Shared by an object and every weak handle to it; `alive` drops when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything with an identity in the engine: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return _life; }

protected:
    void MarkDead() { _life->alive = false; }

private:
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
