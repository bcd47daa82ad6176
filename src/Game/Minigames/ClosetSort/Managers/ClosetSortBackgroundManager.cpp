/*
 * Lays the backdrop pieces out from the camera's size and aspect ratio. Init has to fetch the
 * camera manager first, and Prepare reads the camera when it is called, so it must run after the
 * camera has been fitted and again if the fit changes. A missing piece is skipped without holding
 * up the others.
 */
#include "Game/Minigames/ClosetSort/Managers/ClosetSortBackgroundManager.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ClosetSort/Views/BackgroundsView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::closetsort {

namespace {

void Place(engine::SpriteRenderer* piece, float width, float height, float x, float y) {
    if (!piece) return;
    // A band the view does not reach has no height; a negative one would draw mirrored.
    piece->SetSize({std::max(0.0f, width), std::max(0.0f, height)});
    piece->GetTransform().SetLocalPosition({x, y, 0});
}

}  // namespace

ClosetSortBackgroundManager::ClosetSortBackgroundManager(BackgroundsView* backgroundsView) : _backgroundsView(backgroundsView) {}

void ClosetSortBackgroundManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _cameraManager = &context.GetService<CameraManager>();
}

void ClosetSortBackgroundManager::Prepare() {
    BackgroundsView* view = _backgroundsView.Get();
    if (!view || !_cameraManager) return;
    // At size 10 and aspect 0.5 the width is 10: the sides go to x = -5.2 and 5.2, and the fillers
    // above and below are 3 and 2.2 high.
    const float s = _cameraManager->CameraSize();
    const float w = 2 * s * _cameraManager->CameraAspectRatio();
    Place(view->Left.Get(), 1, 13.8f, -0.2f - w / 2, -0.5f);
    Place(view->Right.Get(), 1, 13.8f, w / 2 + 0.2f, -0.5f);
    Place(view->AboveTop.Get(), w, s - 7, 0, s);
    Place(view->Top.Get(), w, 1, 0, 7);
    Place(view->Bottom.Get(), w, 1, 0, -7.8f);
    Place(view->BelowBottom.Get(), w, s - 7.8f, 0, -s);
    Place(view->Shadow.Get(), w, 12.8f, 0, -0.4000001f);
}

}  // namespace parlor::closetsort
