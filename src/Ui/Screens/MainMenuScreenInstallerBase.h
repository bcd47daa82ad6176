#pragma once

#include <memory>
#include <type_traits>

#include "Contexts/ContextBase.h"
#include "Services/LocatorService/ServiceInstallerBase.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Ref.h"

namespace parlor {

// Drives a scene-placed main-menu screen through the scene's installer life cycle: the presenter
// is made and registered in the scene at Register, resolves its services at Init, shows the view
// at Activate and is disposed at DeInit.
template <class TPresenter, class TView>
class MainMenuScreenInstallerBase : public ServiceInstallerBase {
public:
    void SetView(TView* view) { _view = view; }
    TPresenter* Presenter() const { return _presenter.get(); }

    void Register(ContextBase& context) override {
        TView* view = _view.Get();
        if (!view) throw std::logic_error("[MainMenuScreenInstaller] No main-menu view to drive");
        _presenter = CreatePresenter(context, *view);
        ServiceLocator::ForSceneOf(*this).template Register<TPresenter>(_presenter);
    }
    void DeInit() override {
        ServiceInstallerBase::DeInit();
        if (_presenter) _presenter->Dispose();
    }
    void Init() override {
        ServiceInstallerBase::Init();
        if (_presenter) _presenter->ResolveServices();
    }
    void Activate() override {
        ServiceInstallerBase::Activate();
        if (_presenter) _presenter->ShowView();
    }

protected:
    virtual std::shared_ptr<TPresenter> CreatePresenter(ContextBase& context, TView& view) = 0;

private:
    engine::Ref<TView> _view;
    std::shared_ptr<TPresenter> _presenter;
};

}  // namespace parlor
