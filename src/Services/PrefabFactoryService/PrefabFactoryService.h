#pragma once

#include "Framework/Vantor/Services/VTService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;

// The one place where templates become live objects. A new object is initialised with the
// context of the first root object of its scene that carries one (the factory's own context when
// none does), kept at alpha 0 while the set-up and the views' preparation run, then shown. A
// cancellation destroys it and yields null; a failure after it was made invisible destroys it and
// passes the failure on, so no invisible object is left behind.
class PrefabFactoryService final : public VTService<IPrefabFactoryService> {
public:
    PrefabFactoryService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    engine::Task<engine::Object*> InstantiateObjectAsync(
        std::string templateKey, engine::Vector3 globalPosition, float rotation, engine::GameObject* parent,
        std::function<engine::Object*(engine::GameObject&)> select, std::function<void(engine::Object&)> initFunc,
        std::function<engine::Task<void>(engine::Object&)> setupFunc, engine::CancellationToken cancellationToken) override;

private:
    // False when canceled.
    engine::Task<bool> InitializeObjectInternal(engine::Ref<engine::Object> instance, engine::GameObject* object,
                                                std::function<void(engine::Object&)> initFunc,
                                                std::function<engine::Task<void>(engine::Object&)> setupFunc,
                                                engine::CancellationToken cancellationToken);

    engine::Ref<ContextBase> _context;
};

}  // namespace parlor
