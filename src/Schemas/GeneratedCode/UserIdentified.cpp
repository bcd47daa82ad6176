/*
 * Serialises the identity record. The experiment list is built first, since it is either null or
 * an array of small objects, and is then placed among the other fields in one object.
 */
#include "Schemas/GeneratedCode/UserIdentified.h"

#include <nlohmann/json.hpp>

namespace parlor {

std::string UserIdentified::ToJson() const {
    nlohmann::json experiments = nullptr;
    if (SatoriExperiments) {
        // Starting from an array, not null, makes a present but empty list come out as [] while an
        // absent one stays null.
        experiments = nlohmann::json::array();
        for (const auto& e : *SatoriExperiments)
            experiments.push_back({{"experiment_id", e.ExperimentId}, {"variant", e.Variant}});
    }
    nlohmann::json json = {
        {"adjust_adid", AdjustAdid},
        {"firebase_app_instance_id", FirebaseAppInstanceId},
        {"ga_ab_test_id", GaAbTestId},
        {"ga_ab_test_variant_id", GaAbTestVariantId},
        {"ga_custom_user_id", GaCustomUserId},
        {"ga_internal_user_id", GaInternalUserId},
        {"google_ad_id", GoogleAdId},
        {"idfa", Idfa},
        {"idfv", Idfv},
        {"satori_experiments", experiments},
        {"satori_identity_id", SatoriIdentityId},
        {"satori_player_id", SatoriPlayerId},
        {"schema_version", SchemaVersion},
        {"session_id", SessionId},
    };
    return json.dump();
}

}  // namespace parlor
