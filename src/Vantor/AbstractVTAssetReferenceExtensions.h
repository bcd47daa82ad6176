#pragma once

#include "Vantor/AbstractVTAssetReference.h"

namespace parlor {

class AbstractVTAssetReferenceExtensions {
public:
    // The reference names an asset: it exists and its GUID is not all zero.
    static bool IsValid(const AbstractVTAssetReference* reference) {
        return !AbstractVTAssetReference::IsNullEquivalent(reference);
    }
    static bool IsValid(const AbstractVTAssetReference& reference) { return IsValid(&reference); }
};

}  // namespace parlor
