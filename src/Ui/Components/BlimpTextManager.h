#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ui/Components/BlimpHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace parlor {

template <class T>
class Pool;
class ProcessState;

// Shows floating texts over interface elements: a request waits a frame for its label to be
// sized, is placed over the element's centre inside the safe area (kept screenPadding from its
// edges), drifts by tweenMoveVector while it fades in and out over tweenSeconds, and goes back
// to the pool on the frame after. One manager lives on the interface canvas; the newest awake
// one serves the static requests.
class BlimpTextManager : public engine::Component {
public:
    BlimpTextManager();
    ~BlimpTextManager() override;

    // Nothing happens without a manager.
    static void SpawnBlimpOnScreen(engine::RectTransform& referenceTransform, std::string blimpText);
    static BlimpTextManager* Instance();

    // Set by the scene before the manager wakes.
    void SetInstancePrefab(std::string templateKey) { _instancePrefab = std::move(templateKey); }
    void SetTweenMoveVector(engine::Vector2 move) { _tweenMoveVector = move; }
    void SetScreenPadding(float padding) { _screenPadding = padding; }
    void SetTweenSeconds(float seconds) { _tweenSeconds = seconds; }

    // A request with an empty text is ignored; the text shows on a later frame.
    void AddBlimpHandle(std::shared_ptr<BlimpHandle> blimpHandle);
    const std::vector<std::shared_ptr<BlimpHandle>>& Handles() const { return _handles; }
    // Idle text instances.
    int PooledInstanceCount() const;
    // The device's safe area in this manager's local space.
    engine::Rect GetSafeAreaInLocalSpace() const;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    friend class ProcessState;
    static void ForgetInstance();

    void ClampPositionToScreen(BlimpHandle& blimpHandle, BlimpTextInstance& blimpInstance);
    void Play(BlimpHandle& blimpHandle, BlimpTextInstance& blimpInstance);
    void ReturnHandle(size_t index);

    std::string _instancePrefab;
    engine::Vector2 _tweenMoveVector{0, -2};
    float _screenPadding = 5;
    float _tweenSeconds = 1;
    std::vector<std::shared_ptr<BlimpHandle>> _handles;
    std::unique_ptr<Pool<BlimpTextInstance*>> _instancePool;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace parlor
