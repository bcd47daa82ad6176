#pragma once

#include <cstdint>
#include <string>

#include "DevOps/BuildTrack.h"

namespace parlor {

// Facts that differ per build rather than per config: version, commit, track, links and the
// live-operations connection. The build fills the asset "BuildProperties" from its own version
// and commit (see BuildProperties.cmake); the game reads it through Default().
class BuildProperties {
public:
    static constexpr const char* DefaultBuildPropertiesName = "BuildProperties";

    // Only what a client may hold: an admin key belongs to the back office, never to a build
    // that players can take apart.
    struct SatoriConfiguration {
        std::string Scheme = "https";
        std::string Host;
        std::int32_t Port = 443;
        std::string ClientSdkKey;
    };

    std::string EngineBuildProfile;
    std::string GoogleCloudProjectId;
    std::string ProjectShortName;
    std::string CommitHash;
    std::string VersionName;
    parlor::BuildTrack BuildTrack = parlor::BuildTrack::Dev;
    std::string AppleAppStoreId;
    std::int32_t BuildNumber = 0;
    std::string EngineProjectId;
    std::string PrivacyPolicyUrl;
    std::string TermsAndConditionsUrl;
    std::string SupportEmailAddress;
    std::string FacebookUrl;
    std::string FeedbackEmailAddress;
    SatoriConfiguration Satori;

    // The build's asset, loaded on first use and kept for the run; an instance with the defaults
    // above when the asset cannot be loaded.
    static const BuildProperties& Default();
    // The application's version text ("0.1.0").
    static std::string ApplicationVersion();

    // "<application version> (<build number>) [<commit>] <version name>".
    std::string GetFullVersionName() const;
};

}  // namespace parlor
