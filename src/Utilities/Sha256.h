#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace parlor {

// SHA-256 (FIPS 180-4). Feed bytes in any number of pieces, then take the digest once; a
// finished hasher throws std::logic_error on further use.
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    void Update(std::span<const uint8_t> bytes);
    void Update(std::string_view text);
    Digest Finish();

    static Digest Hash(std::span<const uint8_t> bytes);
    // 64 lower-case hexadecimal digits, most significant first, no separators.
    static std::string ToHex(const Digest& digest);

private:
    void Compress(const uint8_t* block);

    std::array<uint32_t, 8> _state;
    std::array<uint8_t, 64> _block{};
    size_t _blockSize = 0;
    uint64_t _totalBytes = 0;
    bool _finished = false;
};

}  // namespace parlor
