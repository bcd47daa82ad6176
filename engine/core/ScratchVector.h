#pragma once

#include <utility>
#include <vector>

namespace engine {

// A vector whose memory is kept on this thread between uses, for walks that run every frame and
// would otherwise allocate each time. `Tag` gives each use its own memory. A nested use of the
// same tag (a walk that re-enters itself) gets a fresh vector, so it stays correct.
template <class T, class Tag>
class ScratchVector {
public:
    ScratchVector() : _items(std::move(Kept())) { _items.clear(); }
    ~ScratchVector() {
        _items.clear();
        if (_items.capacity() > Kept().capacity()) Kept() = std::move(_items);
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return _items; }
    std::vector<T>* operator->() { return &_items; }

private:
    static std::vector<T>& Kept() {
        thread_local std::vector<T> kept;
        return kept;
    }
    std::vector<T> _items;
};

}  // namespace engine
