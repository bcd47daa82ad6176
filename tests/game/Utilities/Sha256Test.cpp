/*
 * Checks the SHA-256 hasher against known digests, with each message given whole and then again in
 * pieces of several sizes, so that a mistake in buffering across blocks shows up in the second
 * test alone. It also checks that a hasher yields one digest and then refuses further use.
 */
#include "Utilities/Sha256.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace parlor {
namespace {

std::string HexOf(std::string_view text) {
    Sha256 hasher;
    hasher.Update(text);
    return Sha256::ToHex(hasher.Finish());
}

struct Vector {
    std::string message;
    const char* digest;
};

// The standard vectors, plus messages that end just before, at and after the length field's
// place in the last block.
const std::vector<Vector>& Vectors() {
    // Padding adds a 0x80 byte and an 8-byte length to blocks of 64 bytes. A message of 55 bytes
    // just fits with them in one block (55 + 1 + 8 = 64), while 56 bytes already need a second.
    static const std::vector<Vector> vectors = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
         "nopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    return vectors;
}

TEST(Sha256, StandardVectorsInOnePiece) {
    for (const auto& v : Vectors()) EXPECT_EQ(HexOf(v.message), v.digest) << "length " << v.message.size();
}

TEST(Sha256, PiecesOfAnySizeGiveTheSameDigest) {
    for (size_t piece : {1u, 3u, 63u, 64u, 65u, 1000u}) {
        for (const auto& v : Vectors()) {
            Sha256 hasher;
            // The last substr is clipped to what remains. The empty message makes no Update call
            // at all, so it also checks Finish on a fresh hasher.
            for (size_t at = 0; at < v.message.size(); at += piece)
                hasher.Update(std::string_view(v.message).substr(at, piece));
            EXPECT_EQ(Sha256::ToHex(hasher.Finish()), v.digest) << "length " << v.message.size() << ", pieces of " << piece;
        }
    }
}

TEST(Sha256, BytesOutsideAsciiAreHashedAsThemselves) {
    // The zero byte would end a C string, and the other two are negative where char is signed.
    const std::vector<uint8_t> bytes = {0xff, 0x00, 0x80};
    EXPECT_EQ(Sha256::ToHex(Sha256::Hash(bytes)), "ef192b7af54e943f206ab27075ec1805384c972c9959fc5820f1fa7d5268fcef");
}

TEST(Sha256, AFinishedHasherRefusesMoreWork) {
    Sha256 hasher;
    hasher.Update("abc");
    hasher.Finish();
    EXPECT_THROW(hasher.Update("d"), std::logic_error);
    EXPECT_THROW(hasher.Finish(), std::logic_error);
}

}  // namespace
}  // namespace parlor
