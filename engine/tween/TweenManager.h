#pragma once
namespace engine {
class TweenManager {
public:
    void Update(float, float) {}
    void KillAll() {}
};
}
