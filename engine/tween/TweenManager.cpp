#include "engine/tween/TweenManager.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/core/Console.h"
#include "engine/tween/TweenNode.h"

namespace engine {

TweenManager::TweenManager() = default;

// Nodes left here are dropped without callbacks; the engine calls KillAll first at shutdown.
TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<detail::TweenNode> node) { _tweens.push_back(std::move(node)); }

void TweenManager::Update(float scaledDt, float unscaledDt) {
    ++_updating;
    // Tweens added from callbacks land past `count` and wait for the next frame.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        auto node = _tweens[i];  // a copy: the vector may grow while this one runs
        if (node->killed || node->parent) continue;
        try {
            if (node->TargetDead())
                node->Kill(false);
            else
                node->Advance(node->unscaled ? unscaledDt : scaledDt);
        } catch (const std::exception& e) {
            // A throwing getter or setter: the tween stops, the others go on.
            Console::LogException(std::string("TweenError: ") + e.what());
            node->Kill(false);
        }
    }
    --_updating;
    Compact();
}

void TweenManager::KillAll(bool complete) {
    ++_updating;
    auto tweens = _tweens;
    for (auto& node : tweens)
        if (!node->parent) node->Kill(complete);
    --_updating;
    Compact();
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    std::function<void(detail::TweenNode&)> visit = [&](detail::TweenNode& node) {
        if (node.killed) return;
        if (node.IsTargetOf(target)) {
            node.Kill(complete);
            ++killed;
            return;
        }
        node.ForEachChild(visit);
    };
    ++_updating;
    auto tweens = _tweens;
    for (auto& node : tweens)
        if (!node->parent) visit(*node);
    --_updating;
    Compact();
    return killed;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto& node : _tweens)
        if (!node->killed && !node->parent) ++n;
    return n;
}

void TweenManager::Compact() {
    if (_updating > 0) return;
    std::erase_if(_tweens, [](const std::shared_ptr<detail::TweenNode>& n) { return n->killed || n->parent; });
}

}  // namespace engine
