#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

// Turns pointer input into handler calls, in the frame's input phase. A pointer ray tests the UI
// first, topmost graphic first (raycast targets only; canvas groups that do not block raycasts let
// it through, masks clip it), then 2D colliders through the main camera. A click needs the release
// on the object that took the press, without the pointer having moved past the drag threshold.
// Put one on an object of a scene that lives for the whole run; the newest enabled one is Current.
class EventSystem : public Component {
public:
    EventSystem() { _receivesUpdates = false; }
    ~EventSystem() override;

    static EventSystem* Current();

    Input& GetInput() { return _input; }
    // In reference-resolution pixels (1080 x 1920); scaled with the canvas or window.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Every hit under a window position: UI topmost first, then colliders topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen);
    RaycastResult Raycast(Vector2 screen);
    // The pointer's event data once it has been seen, else null.
    const PointerEventData* Pointer(int pointerId) const;
    bool IsPointerOverUi(int pointerId);

    // Applies the queued input and dispatches it; the input phase calls it every frame.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PointerDown(PointerEventData& data, Vector2 position);
    void PointerMove(PointerEventData& data, Vector2 position);
    void PointerUp(PointerEventData& data, Vector2 position);
    // Raycasts and returns the object events go to (null over nothing or a non-interactable hit).
    GameObject* Hit(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* target);
    float ThresholdPixels(const RaycastResult& hit);

    Input _input;
    std::map<int, PointerEventData> _pointers;
    std::map<int, float> _thresholds;
    float _dragThreshold = 10;
    int _phaseHandler = 0;
};

}  // namespace engine
