/*
 * Ties a game state to a scene through the scene service: a pre-load only loads, an entry loads if
 * need be and shows, an exit asks for the unload. An entry first looks for a scene already
 * pre-loaded and shows it directly; otherwise it takes the curtain path, which also times the load
 * for analytics. The scene's context is held from the end of a successful entry until the exit's
 * unload has finished.
 */
#include "Game/Modules/Main/GameStateSceneBase.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/SceneLifecycleService/ISceneLifecycleService.h"
#include "Ui/Screens/ITransitionScreenPresenter.h"

namespace parlor {

engine::Task<void> GameStateSceneBase::Unload() {
    co_await GameStateBase::Unload();
    std::string sceneName = SceneName();
    // At quit the scene service goes before a start pop-up's unload of its pre-load runs; the
    // scenes are gone with it, so nothing is left to unload.
    ISceneLifecycleService* scenes = ServiceLocator::Global().TryGet<ISceneLifecycleService>();
    // Only a loaded scene is unloaded, so for a state that was never pre-loaded this does nothing.
    if (scenes && scenes->IsLoaded(sceneName)) co_await scenes->UnloadAsync(sceneName);
}

engine::Task<void> GameStateSceneBase::OnPreload() {
    co_await GameStateBase::OnPreload();
    std::string sceneName = SceneName();
    // A state without a scene address has nothing to load ahead, which is not a failure.
    if (sceneName.empty()) co_return;
    if (!co_await SceneService().LoadAsync(sceneName))
        throw std::runtime_error("Scene '" + sceneName + "' of " + std::string(EnumName(StateType())) +
                                 " could not be pre-loaded");
}

engine::Task<void> GameStateSceneBase::OnEnter() {
    co_await GameStateBase::OnEnter();
    std::string sceneName = SceneName();
    ISceneLifecycleService& scenes = SceneService();

    // A pre-load that is still running is waited for; one that failed leaves nothing loaded, and
    // the scene is then loaded here like any other.
    bool preloaded = scenes.IsLoaded(sceneName) && co_await scenes.WaitForLoadAsync(sceneName);
    if (preloaded)
        co_await scenes.InitializeAndShowAsync(sceneName);
    else
        co_await LoadBehindCurtain(scenes, sceneName);

    // Both paths end in this check, since the outcome of InitializeAndShowAsync is read from the
    // scene's status and not from the call.
    if (scenes.GetStatus(sceneName) != SceneStatus::Active)
        throw std::runtime_error("Scene '" + sceneName + "' of " + std::string(EnumName(StateType())) +
                                 " could not be shown");
    _context = scenes.GetContext(sceneName);
}

// The name is taken by value so that the coroutine keeps its own copy across its waits; the
// service is only referenced and must outlive them.
engine::Task<void> GameStateSceneBase::LoadBehindCurtain(ISceneLifecycleService& scenes, std::string sceneName) {
    auto& curtain = ServiceLocator::Global().Get<ITransitionScreenPresenter>();
    auto& analytics = ServiceLocator::Global().Get<IAnalyticsService>();
    const std::int64_t loadStart = UtcNowMilliseconds();
    analytics.TrackCustomEvent("LoadingScreen:" + std::string(EnumName(StateType())) + ":Started", 0.0f,
                               nlohmann::json::object());

    curtain.ConfigureForGamePlay(GameType());
    curtain.EnableView(true, true, false);
    // The exception is kept rather than left to escape, so that one lifting of the curtain serves
    // both success and failure.
    std::exception_ptr failure;
    try {
        if (!co_await scenes.LoadAsync(sceneName))
            throw std::runtime_error("Scene '" + sceneName + "' of " + std::string(EnumName(StateType())) +
                                     " could not be loaded");
        co_await scenes.InitializeAndShowAsync(sceneName);
    } catch (...) {
        failure = std::current_exception();
    }
    // Lifted whatever happened: a failed entry must not leave the display covered.
    curtain.EnableView(false, true, true);
    // Rethrown after the curtain call but before the closing event: a failed load records a start
    // without a finish.
    if (failure) std::rethrow_exception(failure);

    std::optional<MiniGameType> gameType = GameType();
    std::string gameName = gameType ? std::string(MiniGameTypeName(*gameType)) : std::string();
    analytics.TrackCustomEvent("LoadingScreen:" + gameName + ":Finished", 0.0f,
                               {{"durationMilliseconds", UtcNowMilliseconds() - loadStart}});
}

engine::Task<void> GameStateSceneBase::OnExit() {
    co_await GameStateBase::OnExit();
    co_await SceneService().UnloadAsync(SceneName());
    _context = nullptr;
}

ISceneLifecycleService& GameStateSceneBase::SceneService() {
    return ServiceLocator::Global().Get<ISceneLifecycleService>();
}

}  // namespace parlor
