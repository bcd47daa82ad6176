/*
 * Computes a SHA-256 digest incrementally. Update gathers input into 64-byte blocks and Compress
 * folds each full block into the running state; Finish pads the remainder, folds it in and writes
 * the state out as bytes. How the input is split across Update calls does not affect the digest,
 * but its order does. An object serves one message: after Finish, both Update and Finish throw.
 */
#include "Utilities/Sha256.h"

#include <stdexcept>

namespace parlor {
namespace {

constexpr std::array<uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<uint32_t, 8> kInitial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must stay within 1 to 31, since a shift by 32 is undefined for a 32-bit value.
constexpr uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

Sha256::Sha256() : _state(kInitial) {}

void Sha256::Update(std::span<const uint8_t> bytes) {
    if (_finished) throw std::logic_error("Sha256: Update after Finish");
    _totalBytes += bytes.size();
    size_t i = 0;
    // Bytes left from an earlier call come first in the message, so their block is topped up and
    // compressed before any new block is.
    if (_blockSize > 0) {
        while (i < bytes.size() && _blockSize < 64) _block[_blockSize++] = bytes[i++];
        // The input ran out before the block was full; the bytes wait for the next call.
        if (_blockSize < 64) return;
        Compress(_block.data());
        _blockSize = 0;
    }
    // Whole blocks are read straight from the input without copying. Fewer than 64 bytes remain
    // afterwards, so Finish has room for its first padding byte.
    for (; bytes.size() - i >= 64; i += 64) Compress(bytes.data() + i);
    while (i < bytes.size()) _block[_blockSize++] = bytes[i++];
}

void Sha256::Update(std::string_view text) {
    Update(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Sha256::Digest Sha256::Finish() {
    if (_finished) throw std::logic_error("Sha256: Finish called twice");
    const uint64_t bits = _totalBytes * 8;
    // One 0x80 byte, zeros up to 56 bytes into a block, then the length in bits, big-endian.
    _block[_blockSize++] = 0x80;
    // The length needs the last 8 bytes of a block. A 55-byte message reaches exactly 56 here and
    // fits in one block; a 56-byte one reaches 57 and needs a second.
    if (_blockSize > 56) {
        while (_blockSize < 64) _block[_blockSize++] = 0;
        Compress(_block.data());
        _blockSize = 0;
    }
    while (_blockSize < 56) _block[_blockSize++] = 0;
    for (int i = 7; i >= 0; --i) _block[_blockSize++] = static_cast<uint8_t>(bits >> (i * 8));
    Compress(_block.data());
    _finished = true;

    Digest digest{};
    // Each word is written high byte first, whatever the machine's byte order: 0x01020304 becomes
    // 01 02 03 04.
    for (size_t i = 0; i < 8; ++i)
        for (size_t b = 0; b < 4; ++b) digest[i * 4 + b] = static_cast<uint8_t>(_state[i] >> (24 - 8 * b));
    return digest;
}

Sha256::Digest Sha256::Hash(std::span<const uint8_t> bytes) {
    Sha256 hasher;
    hasher.Update(bytes);
    return hasher.Finish();
}

std::string Sha256::ToHex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (uint8_t byte : digest) {
        // High half first, so byte 0xaf becomes "af" and a byte below 16 keeps its leading zero.
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0f]);
    }
    return text;
}

void Sha256::Compress(const uint8_t* block) {
    std::array<uint32_t, 64> w;
    for (size_t i = 0; i < 16; ++i)
        w[i] = uint32_t{block[i * 4]} << 24 | uint32_t{block[i * 4 + 1]} << 16 | uint32_t{block[i * 4 + 2]} << 8 |
               uint32_t{block[i * 4 + 3]};
    // Each later word depends on words 16, 15, 7 and 2 places back, so they must be filled in
    // ascending order. Sums wrap modulo 2^32 as the algorithm requires.
    for (size_t i = 16; i < 64; ++i) {
        uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    uint32_t e = _state[4], f = _state[5], g = _state[6], h = _state[7];
    for (size_t i = 0; i < 64; ++i) {
        uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The variables shift down one place from h to a; this order reads each old value before
        // it is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The result is added to the old state, not stored over it, which chains every block to those
    // before it.
    _state[0] += a, _state[1] += b, _state[2] += c, _state[3] += d;
    _state[4] += e, _state[5] += f, _state[6] += g, _state[7] += h;
}

}  // namespace parlor
