#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parlor {

// Short fingerprints a person can read aloud: four words joined by hyphens, taken from the first
// 48 bits of a SHA-256 digest, 12 bits a word, over a 4,096-word alphabet (the 2,048 English
// words, then the 2,048 Italian ones). The game loads the lists at start-up (LoadWordLists), so
// a missing list stops the start-up with a clear error instead of failing a fingerprint later;
// without that they load from the assets folder on first use.
class MnemonicHash {
public:
    MnemonicHash() = delete;

    // Where the lists are read from: the assets' "Wordlists" folder, found from the working
    // directory unless the game names its own assets.
    static void SetWordListFolder(std::filesystem::path folder);
    // Reads both lists; WordListsMissingError naming the file when one is missing or does not
    // hold 2,048 words, and the lists loaded before stay.
    static void LoadWordLists();
    static bool AreWordListsLoaded();
    // Forgets the loaded lists and the folder (a fresh process state for tests).
    static void UnloadWordLists();

    // Of the text's UTF-8 bytes.
    static std::string FromString(std::string_view text);
    static std::string FromBytes(std::span<const uint8_t> bytes);
    // Of the first 12 hexadecimal digits, either case; the rest is ignored. Fewer than 12
    // characters throw std::out_of_range, a non-hexadecimal digit among them std::invalid_argument.
    static std::string FromHash(std::string_view hashHex);

    // Loaded from the default assets folder when not loaded yet; WordListsMissingError when a
    // list is missing or does not hold 2,048 words.
    static const std::vector<std::string>& WORDLIST_ENGLISH();
    static const std::vector<std::string>& WORDLIST_ITALIAN();

private:
    static std::string CalculateHash(std::span<const uint8_t> bytes);
};

}  // namespace parlor
