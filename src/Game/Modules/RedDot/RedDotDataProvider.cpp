/*
 * Answers badge queries by applying RedDotRules to the list in the current save, held since the
 * last UpdateContainers.
 */
#include "Game/Modules/RedDot/RedDotDataProvider.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/RedDot/RedDotRules.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void RedDotDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

const std::vector<std::string>& RedDotDataProvider::Entries() const {
    // Static because the function returns a reference, which has to outlive the call even when
    // there is no save.
    static const std::vector<std::string> none;
    return _gameMetaModelContainer ? _gameMetaModelContainer->RedDotModel.Entries : none;
}

bool RedDotDataProvider::HasRedDot(std::string_view id) const { return RedDotRules::HasAnyUnder(Entries(), id); }

std::int32_t RedDotDataProvider::RedDotCount(std::string_view id) const { return RedDotRules::CountUnder(Entries(), id); }

std::vector<std::string> RedDotDataProvider::GetRedDots(std::string_view id) const {
    std::vector<std::string> found;
    // The filtered view reads the saved list lazily, so its strings are copied out for the caller
    // to keep.
    for (const std::string& entry : RedDotRules::EntriesUnder(Entries(), id)) found.push_back(entry);
    return found;
}

}  // namespace parlor
