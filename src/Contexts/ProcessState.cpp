/*
 * Puts the process-wide statics back to their starting values, one after another, through the
 * owner's own reset function where it has one and by writing the value directly otherwise. Nothing
 * is returned, and no step asks whether its static was ever changed. State that outlives a context
 * needs its own line here, or a value one test sets is still there for the next.
 */
#include "Contexts/ProcessState.h"

#include "DevOps/ArgumentHelper.h"
#include "DevOps/DevelopmentBuild.h"
#include "Game/Minigames/LiquidSort/Bottle/PourSessionId.h"
#include "Plugins/AudioOutputDetector/AudioOutputDetector.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/BlimpTextManager.h"
#include "Ui/Screens/MainMenuScreenBase.h"
#include "Utilities/Logging/DefaultInitializer.h"
#include "Utilities/Logging/Log.h"
#include "Utilities/MainThreadHelper.h"
#include "Utilities/MnemonicHash.h"
#include "Utilities/StepSequence.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdk/ads/AdMediationSimulator.h"
#include "engine/ui/ITextMeasurer.h"

namespace parlor {

void ProcessState::Reset() {
    ServiceLocator::ResetStatics();
    MainThreadHelper::Reset();
    StepSequence::ClearPools();
    BlimpTextManager::ForgetInstance();
    MainMenuScreenBase::ResetFirstEntry();
    ScreenTouchSignals::DisconnectAll();
    StreamingAssetsFileUtil::Forget();
    MnemonicHash::UnloadWordLists();
    // With no arguments stored, GetCLIArgument finds no key and gives an empty string until a
    // command line is set again.
    ArgumentHelper::SetCommandLine(std::vector<std::string>{});
    // nullopt and not false: false would itself be an override, making IsActive answer "release"
    // even for a Dev track build.
    DevelopmentBuild::SetOverride(std::nullopt);
    liquidsort::PourSessionId::ResetCounter();

    Log::RemoveAllProviders();
    Log::SetFallbackProvider(nullptr);
    Log::SetSettingsVerbose(nullptr);
    DefaultInitializer::isInitialized = false;

    // The global context narrows the console to errors while it runs.
    engine::Console::SetFilter(engine::LogType::Log);
    engine::Console::SetStderrEnabled(true);
    engine::Application::SetPaused(false);
    engine::Physics::SetGravity(engine::Physics::DefaultGravity);
    // An engine host sets these for its life; a test may set them without one.
    engine::DeviceProfile::SetCurrent(engine::DeviceProfile::Default());
    // Null leaves no sprite library current, so whoever needs one next has to set its own.
    engine::SpriteLibrary::SetCurrent(nullptr);
    engine::ITextMeasurer::SetCurrent(nullptr);
    engine::AdMediationSimulator::Instance().Reset();
    AudioOutputDetector::SetBridge(nullptr);
}

}  // namespace parlor
