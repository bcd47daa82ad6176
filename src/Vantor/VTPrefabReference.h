#pragma once

#include "Vantor/AbstractVTAssetReference.h"

namespace parlor {

template <class T = void>
class VTPrefabReference;

// A reference to an object template in the asset catalogue.
template <>
class VTPrefabReference<void> : public AbstractVTAssetReference {
public:
    VTPrefabReference() = default;
    VTPrefabReference(SerializableGuid uuid) : AbstractVTAssetReference(std::move(uuid)) {}
};

// An object-template reference whose instance carries the component T.
template <class T>
class VTPrefabReference : public VTPrefabReference<void> {
public:
    VTPrefabReference() = default;
    VTPrefabReference(SerializableGuid uuid) : VTPrefabReference<void>(std::move(uuid)) {}
};

}  // namespace parlor
