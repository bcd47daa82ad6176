/*
 * Starts the game with whole and with damaged word lists and checks that the boot either loads
 * them or stops with WordListsMissingError. The lists are state shared by the whole process, so
 * they are unloaded before each start and again when the fixture goes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Ui/Screens/BootScreenPresenter.h"
#include "Utilities/MnemonicHash.h"
#include "Utilities/WordListsMissingError.h"
#include "support/BootSceneFixture.h"
#include "support/TestPaths.h"

namespace parlor::wordlistsboottest {

namespace fs = std::filesystem;

// The game's assets copied, then a word list taken away or cut short.
class WordListsBootTest : public test::BootSceneTest {
protected:
    ~WordListsBootTest() override { MnemonicHash::UnloadWordLists(); }
    fs::path CopiedAssets() {
        const fs::path root = assets.Root() / "game";
        fs::copy(PARLOR_ASSETS_DIR, root, fs::copy_options::recursive);
        return root;
    }
    void ExpectStartUpStops(const fs::path& root) {
        // Lists left from an earlier start would hide the damage.
        MnemonicHash::UnloadWordLists();
        Build(root);
        // The wait runs out at its limit of 2, as the menu is not reached.
        EXPECT_GE(RunToMainMenu(2), 2.0) << "the start-up does not go on";
        auto& boot = Find<BootScreenPresenter>();
        ASSERT_TRUE(boot.StartupError());
        EXPECT_EQ(*boot.StartupError(), "WordListsMissingError");
        EXPECT_FALSE(MnemonicHash::AreWordListsLoaded());
        EXPECT_THROW(MnemonicHash::WORDLIST_ITALIAN(), WordListsMissingError) << "and no list is made up later";
    }
};

TEST_F(WordListsBootTest, AMissingWordListStopsTheStartUpWithItsOwnError) {
    const fs::path root = CopiedAssets();
    fs::remove(root / "Wordlists" / "english.txt");
    ExpectStartUpStops(root);
}

TEST_F(WordListsBootTest, AWordListCutShortStopsTheStartUpWithItsOwnError) {
    const fs::path root = CopiedAssets();
    // Overwrites the copy, not the shipped file, and leaves a single word in it.
    assets.Write("game/Wordlists/italian.txt", "abaco\n");
    ExpectStartUpStops(root);
}

TEST_F(WordListsBootTest, TheShippedListsAreLoadedByTheStartUp) {
    MnemonicHash::UnloadWordLists();
    Build();
    RunToMainMenu();
    EXPECT_TRUE(MnemonicHash::AreWordListsLoaded());
    EXPECT_EQ(MnemonicHash::FromString("abc"), "loto-adeguato-migliore-svedese");
}

}  // namespace parlor::wordlistsboottest
