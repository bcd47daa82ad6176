#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace parlor::avatars {

// The shipped player avatars, drawn from distance functions: an animal face on a coloured disc.
// The same name always draws the same pixels, so the shipped PNGs can be made again.
class AvatarArt {
public:
    // Texels along each side of a drawn avatar.
    static constexpr int Size = 256;

    // The avatars in the picker's order; each is drawn as "avatar_<name>".
    static const std::vector<std::string>& Names();
    // Empty for a name it does not know.
    static engine::Bitmap Draw(const std::string& name);
};

}  // namespace parlor::avatars
