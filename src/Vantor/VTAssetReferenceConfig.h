#pragma once

#include <type_traits>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Vantor/VTAssetReference.h"

namespace parlor {

// A reference to a config of class T, resolved by the config service. Each config class has its
// own reference class derived from this one ("<Config>Reference").
template <class T>
class VTAssetReferenceConfig : public VTAssetReference {
    static_assert(std::is_base_of_v<VTConfig, T>);

public:
    VTAssetReferenceConfig() = default;
    // Text goes through the general GUID parser; bad text throws std::invalid_argument.
    VTAssetReferenceConfig(SerializableGuid uuid) : VTAssetReference(std::move(uuid)) {}

    Guid Id() const { return Uuid().Value(); }

    // The config through `configService`, else the global one: null for an empty reference
    // without a report, null with "InvalidConfigId" for an unknown one, null without a service.
    T* Get(ConfigService* configService = nullptr) const {
        if (!configService) configService = ServiceLocator::Global().TryGet<ConfigService>();
        return configService ? configService->GetConfig<T>(Id()) : nullptr;
    }

    // A replacement installed under an override carries the replaced config's Id, so references
    // to that config equal it.
    friend bool operator==(const VTAssetReferenceConfig& reference, const T* config) {
        const bool referenceNull = IsNullEquivalent(&reference);
        if (referenceNull || !config) return referenceNull && !config;
        return reference.Id() == config->Id();
    }
};

}  // namespace parlor
