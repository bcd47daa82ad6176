#pragma once

#include <type_traits>

#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/Ref.h"

namespace parlor {

// The installer of a command-based game: its tutorial is the game's tutorial widget T, set in
// the scene, registered under T and under ITutorialWidget (it initialises itself as a view).
template <class T>
class GameInstallerBaseExt : public GameInstallerBase {
    static_assert(std::is_base_of_v<ITutorialWidget, T>);

public:
    engine::Ref<T> _tutorialWidget;

protected:
    void CreateTutorialServices() override {
        T* widget = _tutorialWidget.Get();
        if (!widget) return;
        ServiceLocatorExtensions::RegisterAsSceneService<T>(*this, *widget);
        ServiceLocatorExtensions::RegisterAsSceneService<ITutorialWidget>(*this, *widget);
    }
};

}  // namespace parlor
