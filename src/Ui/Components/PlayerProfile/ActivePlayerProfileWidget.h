#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Image;
}  // namespace engine

namespace parlor {

class CommandService;
class PlayerProfileDataProvider;

// The player's selected avatar; follows every avatar selection. Without one the template's
// picture stays.
class ActivePlayerProfileWidget : public VTWidget<VoidType> {
public:
    // Set by the object template.
    void SetViews(engine::Image* avatarImage) { _avatarImage = avatarImage; }
    engine::Image* AvatarImage() const { return _avatarImage.Get(); }

    void Setup();
    engine::Task<void> Prepare() override;
    void Dispose() override;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    engine::Task<void> LoadAvatar();

    engine::Ref<engine::Image> _avatarImage;
    PlayerProfileDataProvider* _playerProfileDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
