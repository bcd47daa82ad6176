/*
 * Loads a real SDL library and a made-up one by name, and checks that a failed load or lookup
 * gives null and names in Error() what was missing.
 */
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SharedLibrary;

using Init = int(int);

TEST(SharedLibraryTest, LoadsALibraryAndFindsItsFunctionsOrSaysWhatIsMissing) {
    SharedLibrary image("libSDL2_image-2.0.so.0");
    ASSERT_TRUE(image.IsLoaded()) << image.Error();
    EXPECT_NE(image.Function<Init>("IMG_Init"), nullptr);
    EXPECT_EQ(image.Function<Init>("IMG_NoSuchFunction"), nullptr);
    EXPECT_NE(image.Error().find("IMG_NoSuchFunction"), std::string::npos) << image.Error();

    SharedLibrary missing("libparlor-no-such-library.so.0");
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_NE(missing.Error().find("libparlor-no-such-library.so.0"), std::string::npos) << missing.Error();
    // Asking a library that never loaded for a function also gives null.
    EXPECT_EQ(missing.Function<Init>("IMG_Init"), nullptr);
}

}  // namespace
