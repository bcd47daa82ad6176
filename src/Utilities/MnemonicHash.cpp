/*
 * Turns bytes into a four-word fingerprint: the input is hashed to hexadecimal text, and FromHash
 * maps its leading digits to words. Both word lists sit in one process-wide holder, filled by
 * LoadWordLists or by the first lookup. The chosen folder is kept apart from them and read only
 * when a load runs.
 */
#include "Utilities/MnemonicHash.h"

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Utilities/Sha256.h"
#include "Utilities/WordListsMissingError.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/TextFile.h"

namespace parlor {
namespace {

constexpr size_t kListSize = 2048;
constexpr size_t kDigitsUsed = 12;
constexpr size_t kDigitsPerWord = 3;

std::vector<std::string> LoadList(const std::filesystem::path& folder, const char* fileName) {
    const auto path = folder / fileName;
    std::string reason;
    auto text = engine::TextFile::TryRead(path, &reason);
    if (!text) throw WordListsMissingError("Word list '" + path.string() + "' cannot be read: " + reason);
    std::vector<std::string> words;
    words.reserve(kListSize);
    std::istringstream in(*text);
    // Splits on any whitespace, so blank lines and either line ending make no difference; the
    // position in the file is the word's index.
    for (std::string word; in >> word;) words.push_back(std::move(word));
    // A short or padded list would shift every word after the damage.
    if (words.size() != kListSize)
        throw WordListsMissingError("Word list '" + path.string() + "' holds " + std::to_string(words.size()) +
                                 " words, " + std::to_string(kListSize) + " expected");
    return words;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument(std::string("MnemonicHash: '") + c + "' is not a hexadecimal digit");
}

struct WordLists {
    std::vector<std::string> english;
    std::vector<std::string> italian;
};

std::unique_ptr<WordLists>& Loaded() {
    static std::unique_ptr<WordLists> lists;
    return lists;
}

std::optional<std::filesystem::path>& Folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// The reference holds until the next successful load or UnloadWordLists, both of which destroy the
// lists it points into.
const WordLists& EnsureLoaded() {
    if (!Loaded()) MnemonicHash::LoadWordLists();
    return *Loaded();
}

}  // namespace

// Lists already loaded stay in use; the new folder counts from the next load.
void MnemonicHash::SetWordListFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

void MnemonicHash::LoadWordLists() {
    const std::filesystem::path folder = Folder().value_or(engine::AssetPaths::FindRoot() / "Wordlists");
    // Filled aside and moved in only once both files have passed, so a throw from either leaves
    // the previous pair whole.
    auto lists = std::make_unique<WordLists>();
    lists->english = LoadList(folder, "english.txt");
    lists->italian = LoadList(folder, "italian.txt");
    Loaded() = std::move(lists);
}

bool MnemonicHash::AreWordListsLoaded() { return Loaded() != nullptr; }

void MnemonicHash::UnloadWordLists() {
    Loaded().reset();
    Folder().reset();
}

const std::vector<std::string>& MnemonicHash::WORDLIST_ENGLISH() { return EnsureLoaded().english; }

const std::vector<std::string>& MnemonicHash::WORDLIST_ITALIAN() { return EnsureLoaded().italian; }

std::string MnemonicHash::FromString(std::string_view text) {
    // The bytes are hashed as they stand, with no normalisation: texts that look alike but are
    // encoded differently get different words.
    return FromBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string MnemonicHash::FromBytes(std::span<const uint8_t> bytes) { return FromHash(CalculateHash(bytes)); }

std::string MnemonicHash::FromHash(std::string_view hashHex) {
    // Checked before the lists are touched, so a short hash throws this error even when no list
    // can be loaded.
    if (hashHex.size() < kDigitsUsed)
        throw std::out_of_range("MnemonicHash: a hash needs at least 12 hexadecimal digits, got " +
                                std::to_string(hashHex.size()));
    const auto& english = WORDLIST_ENGLISH();
    const auto& italian = WORDLIST_ITALIAN();
    std::string words;
    for (size_t group = 0; group < kDigitsUsed; group += kDigitsPerWord) {
        size_t number = 0;
        // The first digit weighs most: "7ff" goes 7, 127, 2047.
        for (size_t i = 0; i < kDigitsPerWord; ++i) number = number * 16 + HexDigitValue(hashHex[group + i]);
        if (!words.empty()) words += '-';
        // Three digits give 0 to 4095, which the two lists cover exactly: 2047 is the last English
        // word, 2048 ("800") the first Italian one and 4095 the last. Changing the list size or
        // the digits per word alone would break this fit.
        words += number < kListSize ? english[number] : italian[number - kListSize];
    }
    return words;
}

std::string MnemonicHash::CalculateHash(std::span<const uint8_t> bytes) { return Sha256::ToHex(Sha256::Hash(bytes)); }

}  // namespace parlor
