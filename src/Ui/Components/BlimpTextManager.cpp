/*
 * Runs floating texts as a list of handles that Update moves on by one stage per frame: take an
 * instance from the pool, then place and animate it, then return it once its sequence is no longer
 * active. Awake has to come first, as it builds the pool and registers the manager that static
 * requests reach. Instances are children of the manager and are positioned in its local space.
 */
#include "Ui/Components/BlimpTextManager.h"

#include <algorithm>
#include <stdexcept>

#include "Ui/Components/BlimpTextInstance.h"
#include "Utilities/Pool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/platform/DeviceProfile.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

constexpr float kFadeInSeconds = 0.2f;

engine::Ref<BlimpTextManager>& Current() {
    static engine::Ref<BlimpTextManager> current;
    return current;
}

void SetAlpha(BlimpTextInstance& instance, float alpha) {
    if (engine::CanvasGroup* group = instance.CanvasGroup()) group->SetAlpha(alpha);
}

}  // namespace

BlimpTextManager::BlimpTextManager() = default;
BlimpTextManager::~BlimpTextManager() = default;

BlimpTextManager* BlimpTextManager::Instance() { return Current().Get(); }

void BlimpTextManager::ForgetInstance() { Current().Reset(); }

// Released with its canvas, so a later scene's requests never reach a dead one.
void BlimpTextManager::OnDestroy() {
    // An older manager may be destroyed after a newer one has woken; the test keeps it from
    // clearing the newer one's registration.
    if (Current().Get() == this) Current().Reset();
}

void BlimpTextManager::SpawnBlimpOnScreen(engine::RectTransform& referenceTransform, std::string blimpText) {
    BlimpTextManager* manager = Instance();
    if (!manager) return;
    auto handle = std::make_shared<BlimpHandle>();
    handle->LocalizedString = std::move(blimpText);
    handle->ReferenceTransform = &referenceTransform;
    manager->AddBlimpHandle(std::move(handle));
}

void BlimpTextManager::Awake() {
    _rectTransform = GetGameObject().EnsureRectTransform();
    if (engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>(true)) _canvas = &canvas->RootCanvas();
    _instancePool = std::make_unique<Pool<BlimpTextInstance*>>(
        "BlimpInstances",
        [this]() -> BlimpTextInstance* {
            engine::GameObject* object = GetEngine().Templates().Instantiate(_instancePrefab, &GetGameObject());
            auto* instance = object->GetComponent<BlimpTextInstance>();
            // A template without the component is an error: the stray object is destroyed before
            // the throw, so it does not stay under the manager.
            if (!instance) {
                GetEngine().Destroy(object);
                throw std::logic_error("[BlimpTextManager] the template \"" + _instancePrefab + "\" has no BlimpTextInstance");
            }
            // Placed by its lower-left corner in the manager's local space.
            engine::RectTransform* rect = object->EnsureRectTransform();
            // Local space has its origin at the manager's pivot, so with both anchors there the
            // anchored position equals local coordinates.
            rect->SetAnchors(_rectTransform->Pivot(), _rectTransform->Pivot());
            rect->SetPivot({0, 0});
            return instance;
        },
        [](BlimpTextInstance*& instance) {
            // A finished fade leaves the alpha at 0, so it is put back to 1 on the way into the
            // pool; Update sets it to 0 again at the next use.
            instance->GetGameObject().SetActive(false);
            SetAlpha(*instance, 1);
        },
        [](BlimpTextInstance*& instance) { instance->GetGameObject().SetActive(true); });
    Current() = this;
}

void BlimpTextManager::AddBlimpHandle(std::shared_ptr<BlimpHandle> blimpHandle) {
    // Null handles are dropped here because Update dereferences the entries without a test.
    if (!blimpHandle || blimpHandle->LocalizedString.empty()) return;
    _handles.push_back(std::move(blimpHandle));
}

int BlimpTextManager::PooledInstanceCount() const { return _instancePool ? _instancePool->PoolSize() : 0; }

void BlimpTextManager::Update(float) {
    // Walks backwards because ReturnHandle erases the entry at i: only later entries, already
    // visited, shift down. Of three handles, erasing index 1 moves the last to 1 and leaves 0 in
    // place.
    for (size_t i = _handles.size(); i-- > 0;) {
        BlimpHandle& handle = *_handles[i];
        BlimpTextInstance* instance = handle.Instance.Get();
        if (!instance) {
            // Set up while invisible; placed next frame, once its label has its size.
            instance = _instancePool->GetFromPool();
            handle.Instance = instance;
            SetAlpha(*instance, 0);
            instance->Setup(handle.LocalizedString);
            continue;
        }
        if (handle.HasAppliedPosition) {
            // Finished or killed, an inactive sequence is the signal that the text is done.
            if (!handle.Sequence.IsActive()) ReturnHandle(i);
            continue;
        }
        // The element went away before the text was placed, so there is nothing to show it over.
        if (!handle.ReferenceTransform) {
            ReturnHandle(i);
            continue;
        }
        // The clamp has to come before Play, which reads the instance's local position as the
        // start of the move.
        ClampPositionToScreen(handle, *instance);
        Play(handle, *instance);
        handle.HasAppliedPosition = true;
    }
}

void BlimpTextManager::Play(BlimpHandle& handle, BlimpTextInstance& instance) {
    engine::Transform& transform = instance.GetTransform();
    engine::Vector3 start = transform.LocalPosition();
    // The drift is added to the clamped start: with a move of {0, -2}, a text at (10, 50) ends at
    // (10, 48).
    engine::Vector3 end{start.x + _tweenMoveVector.x, start.y + _tweenMoveVector.y, 0};
    engine::Ref<engine::CanvasGroup> group(instance.CanvasGroup());
    auto alpha = [group] { return group ? group->Alpha() : 0.0f; };
    auto setAlpha = [group](float value) {
        if (group) group->SetAlpha(value);
    };
    engine::Sequence sequence = engine::Tweens::Sequence();
    // The fades are inserted at set times beside the move. With one second, the text moves from 0
    // to 1, fades in from 0 to 0.2 and fades out from 0.5 to 1. Below 0.4 seconds the fade-out
    // starts before the fade-in has ended.
    sequence.Append(engine::Tweens::MoveLocal(transform, end, _tweenSeconds));
    sequence.Insert(0, engine::Tweens::To(alpha, setAlpha, 1, kFadeInSeconds));
    sequence.Insert(_tweenSeconds * 0.5f, engine::Tweens::To(alpha, setAlpha, 0, _tweenSeconds * 0.5f));
    sequence.SetLink(instance.GetGameObject());
    handle.Sequence = sequence;
}

void BlimpTextManager::ReturnHandle(size_t index) {
    // This copy keeps the handle alive past the erase, which drops the list's own pointer. The
    // caller's reference may dangle afterwards, so Update goes straight on to the next index.
    std::shared_ptr<BlimpHandle> handle = _handles[index];
    _handles.erase(_handles.begin() + static_cast<std::ptrdiff_t>(index));
    // Killed before pooling, so a sequence cannot go on moving or fading an instance that is idle
    // or in use again.
    handle->Sequence.Kill();
    if (BlimpTextInstance* instance = handle->Instance.Get()) _instancePool->AddToPool(instance);
}

engine::Rect BlimpTextManager::GetSafeAreaInLocalSpace() const {
    const engine::DeviceProfile& device = engine::DeviceProfile::Current();
    engine::DeviceProfile::Rect area = device.SafeArea();  // device pixels, y up from the bottom
    // Without a canvas the device size is used, which makes both scales 1.
    engine::Vector2 screen = _canvas ? _canvas->ScreenSize() : engine::Vector2(static_cast<float>(device.width), static_cast<float>(device.height));
    // A device 1200 wide on a screen 600 wide gives 0.5, so a safe edge at 60 lands at 30.
    float sx = device.width > 0 ? screen.x / static_cast<float>(device.width) : 1;
    float sy = device.height > 0 ? screen.y / static_cast<float>(device.height) : 1;
    // Window pixels are y down.
    engine::Vector2 first = _rectTransform->ScreenToLocal({area.x * sx, screen.y - area.y * sy});
    engine::Vector2 second = _rectTransform->ScreenToLocal({(area.x + area.width) * sx, screen.y - (area.y + area.height) * sy});
    // Turning y over can swap which corner is lower, so the smaller and larger values are picked
    // per axis.
    return engine::Rect::MinMax({std::min(first.x, second.x), std::min(first.y, second.y)},
                                {std::max(first.x, second.x), std::max(first.y, second.y)});
}

void BlimpTextManager::ClampPositionToScreen(BlimpHandle& handle, BlimpTextInstance& instance) {
    engine::RectTransform* reference = handle.ReferenceTransform.Get();
    engine::RectTransform* rect = instance.GetGameObject().EnsureRectTransform();
    // Goes through world space, since the element and the manager may have different parents.
    engine::Vector3 world = reference->TransformPoint(engine::Vector3(reference->GetRect().Center()));
    engine::Vector2 p = _rectTransform->InverseTransformPoint(world).XY();
    engine::Vector2 size = rect->Size();
    engine::Rect safe = GetSafeAreaInLocalSpace();
    engine::Vector2 safeMin = safe.Min(), safeMax = safe.Max();

    // From here x is the left edge, not the centre. With a right limit of 400, padding 5 and width
    // 100, a centre at 390 gives 340; its right edge, 440, passes 395, so x becomes 295. At most
    // one limit is applied, the right one being tested first.
    float x = p.x - size.x / 2;
    if (x + size.x > safeMax.x - _screenPadding)
        x = safeMax.x - size.x - _screenPadding;
    else if (x < safeMin.x + _screenPadding)
        x = safeMin.x + _screenPadding;

    // Both edges keep the padding alone: the lower limit is not raised by half the height.
    float y = p.y - size.y / 2;
    if (y + size.y > safeMax.y - _screenPadding)
        y = safeMax.y - size.y - _screenPadding;
    else if (y < safeMin.y + _screenPadding)
        y = safeMin.y + _screenPadding;

    // A lower-left corner fits here because the pool's factory set the pivot to zero and the
    // anchors to the manager's pivot.
    rect->SetAnchoredPosition({x, y});
}

}  // namespace parlor
