// Bakes the shipped pictures: parlor_art ART_DIR OUT_DIR draws every sprite assets/Art/art.json
// lists from its SVG into OUT_DIR/<sprite>.png (the shipped ones are in assets/Sprites).
// parlor_art --check ART_DIR SPRITES_DIR fails when a shipped PNG is missing or is not what its
// source draws now.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "ArtBaker.h"

namespace {

using parlor::art::ArtBaker;
using parlor::art::ArtSprite;

// A PNG keeps straight alpha, so a faint edge pixel may come back a few steps off; anything
// beyond that is a different picture.
std::string Differs(const engine::Bitmap& drawn, const std::filesystem::path& png) {
    const std::optional<engine::Bitmap> shipped = engine::Bitmap::Load(png.string());
    if (!shipped) return "missing or unreadable";
    if (shipped->Width() != drawn.Width() || shipped->Height() != drawn.Height()) return "another size";
    int off = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) {
            const engine::Rgba8 a = drawn.Pixel(x, y), b = shipped->Pixel(x, y);
            const int worst = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            if (worst > (a.a < 32 ? 48 : 2)) ++off;
        }
    return off == 0 ? "" : std::to_string(off) + " pixels differ";
}

int Run(bool check, const std::filesystem::path& art, const std::filesystem::path& out) {
    if (!check) {
        std::error_code error;
        std::filesystem::create_directories(out, error);
    }
    int failed = 0;
    for (const ArtSprite& sprite : ArtBaker::ReadManifest(art)) {
        std::string reason;
        const engine::Bitmap image = ArtBaker::Bake(art, sprite, &reason);
        const std::filesystem::path path = out / (sprite.sprite + ".png");
        if (!image.Empty()) {
            if (check)
                reason = Differs(image, path);
            else if (image.SavePng(path.string(), &reason))
                reason.clear();
        }
        if (image.Empty() || !reason.empty()) {
            std::fprintf(stderr, "parlor_art: %s: %s\n", sprite.sprite.c_str(), reason.c_str());
            ++failed;
        } else if (!check) {
            std::printf("%s\n", path.string().c_str());
        }
    }
    if (check && failed == 0) std::printf("every shipped picture is what its source draws\n");
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[1]) == "--check";
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: parlor_art [--check] ART_DIR OUT_DIR\n");
        return 2;
    }
    try {
        return Run(check, argv[check ? 2 : 1], argv[check ? 3 : 2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "parlor_art: %s\n", e.what());
        return 1;
    }
}
