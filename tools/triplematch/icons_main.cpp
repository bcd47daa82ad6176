// parlor_triplematch_icons: bakes the triple-match objectives-bar icons.
//
//   parlor_triplematch_icons --out ASSETS
//       Draws every kind of ASSETS' item database through the icon showcase and writes
//       ASSETS/Sprites/TripleMatch/TRMItemIcon_Item<N>.png, printing each file.
#include <cstdio>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "TRMIconBaker.h"

int main(int argc, char** argv) {
    using namespace parlor::triplematch;
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::fputs("usage: parlor_triplematch_icons --out ASSETS\n", stderr);
        return 2;
    }
    const std::filesystem::path assets = argv[2];
    try {
        const TRMIconBaker baker(TRMGameItemsEditorConfig::Load(assets / TRMGameItemsEditorConfig::AssetPath));
        for (const auto& file : baker.Write(assets)) fmt::print("{}\n", file.string());
    } catch (const std::exception& e) {
        fmt::print(stderr, "parlor_triplematch_icons: {}\n", e.what());
        return 1;
    }
    return 0;
}
