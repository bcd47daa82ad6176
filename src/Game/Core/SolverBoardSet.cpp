/*
 * Stores each distinct fixed-size key once, using linear probing over a slot table whose size is a
 * power of two. A slot holds a key's index plus one, so 0 marks a free slot; the index leads to
 * the stored hash and to the key's bytes in the arena. Insert makes room first, then probes, then
 * appends.
 */
#include "Game/Core/SolverBoardSet.h"

#include <cstring>
#include <utility>

namespace parlor {

bool SolverBoardSet::Insert(const std::uint8_t* key) {
    const std::uint64_t hash = Hash(key);
    // Keeps the table at most half full, so probing always meets a free slot: with 1024 slots,
    // inserting with 512 keys stored doubles it to 2048.
    if ((_hashes.size() + 1) * 2 > _slots.size()) Grow();
    std::size_t slot = static_cast<std::size_t>(hash) & (_slots.size() - 1);
    while (_slots[slot] != 0) {
        const std::size_t index = _slots[slot] - 1;
        if (_hashes[index] == hash && std::memcmp(&_keys[index * _keySize], key, _keySize) == 0) return false;
        slot = (slot + 1) & (_slots.size() - 1);
    }
    _slots[slot] = static_cast<std::uint32_t>(_hashes.size() + 1);
    _hashes.push_back(hash);
    _keys.insert(_keys.end(), key, key + _keySize);
    return true;
}

std::uint64_t SolverBoardSet::Hash(const std::uint8_t* key) const {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < _keySize; ++i) {
        hash ^= key[i];
        hash *= 0x100000001B3ull;
    }
    return hash ^ (hash >> 29);
}

void SolverBoardSet::Grow() {
    std::vector<std::uint32_t> slots(_slots.size() * 2, 0);
    // The stored hashes are enough to place the keys again, and as the keys are distinct none
    // needs comparing.
    for (std::size_t index = 0; index < _hashes.size(); ++index) {
        std::size_t slot = static_cast<std::size_t>(_hashes[index]) & (slots.size() - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (slots.size() - 1);
        slots[slot] = static_cast<std::uint32_t>(index + 1);
    }
    _slots = std::move(slots);
}

}  // namespace parlor
