// Draws the shipped player avatars as PNGs: parlor_avatars OUT_DIR writes avatar_<name>.png there
// (the shipped ones are in assets/Sprites). The same build always writes the same pixels.
#include <cstdio>
#include <filesystem>
#include <string>

#include "AvatarArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: parlor_avatars OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    for (const std::string& name : parlor::avatars::AvatarArt::Names()) {
        const std::string path = (out / ("avatar_" + name + ".png")).string();
        std::string reason;
        if (!parlor::avatars::AvatarArt::Draw(name).SavePng(path, &reason)) {
            std::fprintf(stderr, "parlor_avatars: cannot write %s: %s\n", path.c_str(), reason.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
