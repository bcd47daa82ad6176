#pragma once

#include <utility>

#include "Utilities/MainThreadHelper.h"
#include "engine/core/Ref.h"

namespace parlor {

// How an outside SDK's answer reaches its owner: on the main thread (at once when it already is
// there, else through the main-thread queue), and only while the owner is alive.
class MainThreadHop {
public:
    template <class T, class F>
    static void Run(T* owner, F action) {
        engine::Ref<T> self(owner);
        if (MainThreadHelper::IsCurrentlyOnMainThread()) {
            if (T* alive = self.Get()) action(*alive);
            return;
        }
        MainThreadHelper::QueueOnMainThread([self, action = std::move(action)]() mutable {
            if (T* alive = self.Get()) action(*alive);
        });
    }
};

}  // namespace parlor
