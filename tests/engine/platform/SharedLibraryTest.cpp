#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SharedLibrary;

using OpenAudio = int(int, unsigned short, int, int);

TEST(SharedLibraryTest, LoadsALibraryAndFindsItsFunctionsOrSaysWhatIsMissing) {
    SharedLibrary mixer("libSDL2_mixer-2.0.so.0");
    ASSERT_TRUE(mixer.IsLoaded()) << mixer.Error();
    EXPECT_NE(mixer.Function<OpenAudio>("Mix_OpenAudio"), nullptr);
    EXPECT_EQ(mixer.Function<OpenAudio>("Mix_NoSuchFunction"), nullptr);
    EXPECT_NE(mixer.Error().find("Mix_NoSuchFunction"), std::string::npos) << mixer.Error();

    SharedLibrary missing("libparlor-no-such-library.so.0");
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_NE(missing.Error().find("libparlor-no-such-library.so.0"), std::string::npos) << missing.Error();
    EXPECT_EQ(missing.Function<OpenAudio>("Mix_OpenAudio"), nullptr);
}

}  // namespace
