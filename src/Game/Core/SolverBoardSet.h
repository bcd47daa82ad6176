#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace parlor {

// The boards a level solver has seen, each a key of fixed size kept whole (so no two boards are
// ever taken for one): an open-addressing table of indices into one byte arena.
class SolverBoardSet {
public:
    explicit SolverBoardSet(std::size_t keySize) : _keySize(keySize), _slots(1024, 0) {}

    int Count() const { return static_cast<int>(_hashes.size()); }
    // What the set holds in memory, for a solver's memory budget.
    std::size_t Bytes() const {
        return _slots.capacity() * sizeof(std::uint32_t) + _hashes.capacity() * sizeof(std::uint64_t) + _keys.capacity();
    }

    // Adds the key; false when it was there already.
    bool Insert(const std::uint8_t* key);

private:
    std::uint64_t Hash(const std::uint8_t* key) const;
    void Grow();

    std::size_t _keySize;
    std::vector<std::uint32_t> _slots;
    std::vector<std::uint64_t> _hashes;
    std::vector<std::uint8_t> _keys;
};

}  // namespace parlor
