/*
 * Carries the identifiers as independent public strings, filled by the caller before ToJson; one
 * left unset is written as empty text, neither dropped nor null.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"

namespace parlor {

// Analytics record "UserIdentified": the player's identities with every SDK, once per run.
class UserIdentified final : public IGeneratedDataSchema {
public:
    static constexpr std::int64_t Version = 1;

    struct SatoriExperiment {
        std::string ExperimentId;
        std::string Variant;
    };

    std::string ToJson() const override;
    std::string GetName() const override { return "UserIdentified"; }

    std::string SessionId;
    std::string SatoriPlayerId;
    std::string SatoriIdentityId;
    // Three states reach the JSON: no value gives null, an empty vector gives [], and a filled one
    // gives its experiments in vector order.
    std::optional<std::vector<SatoriExperiment>> SatoriExperiments;
    std::string Idfv;
    std::string Idfa;
    std::string GoogleAdId;
    std::string GaInternalUserId;
    std::string GaCustomUserId;
    std::string GaAbTestVariantId;
    std::string GaAbTestId;
    std::string FirebaseAppInstanceId;
    std::string AdjustAdid;
    std::int64_t SchemaVersion = Version;
};

}  // namespace parlor
