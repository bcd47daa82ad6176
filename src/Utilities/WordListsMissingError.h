#pragma once

#include "engine/assets/AssetError.h"

namespace parlor {

// The word lists of the fingerprints are missing or damaged; the message names the file.
class WordListsMissingError : public engine::AssetError {
public:
    using engine::AssetError::AssetError;
};

}  // namespace parlor
