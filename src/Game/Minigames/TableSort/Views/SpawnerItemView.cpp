/*
 * Counts a dispenser's stock down and shows it. The count set by Init falls by one for each
 * OnSpawned, which MakeActive(true) also calls, and the spawn that empties it triggers the closing
 * look as well.
 */
#include "Game/Minigames/TableSort/Views/SpawnerItemView.h"

#include "Game/Minigames/TableSort/Audio/TableSortAudioPresenter.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace parlor::tablesort {

void SpawnerItemView::Init(int count) {
    _count = count;
    UpdateText();
}

void SpawnerItemView::UpdateText() {
    // The text is kept even without a counter object, so CounterText stays in step with the count.
    _counterText = std::to_string(_count);
    if (engine::WorldText* counter = _counter.Get()) counter->SetText(_counterText);
}

void SpawnerItemView::Trigger(const char* name) {
    // The name is recorded before the body is looked up, so Triggers lists it even when nothing
    // can be drawn.
    _triggers.emplace_back(name);
    engine::SpriteRenderer* body = _body.Get();
    if (!body) return;
    // Closing is a lasting colour change, while any other trigger gives a brief pulse back to
    // scale 1.
    if (std::string(name) == CloseTrigger) {
        body->SetColor({0.45f, 0.38f, 0.33f, 1});
        return;
    }
    engine::Transform& transform = body->GetTransform();
    engine::Sequence pulse = engine::Tweens::Sequence();
    pulse.Append(engine::Tweens::ScaleLocal(transform, 1.12f, 5 / 60.0f));
    pulse.Append(engine::Tweens::ScaleLocal(transform, 1.0f, 5 / 60.0f));
    pulse.SetLink(GetGameObject());
}

void SpawnerItemView::OnSpawned() {
    if (_count <= 0) return;
    Trigger(SpawnTrigger);
    if (_tableSortAudioPresenter) _tableSortAudioPresenter->PlayDispenserSfx();
    --_count;
    // With one muffin left, a call records "Spawn" and then "Close", and the counter reads "0".
    // Later calls return at the top, so "Close" is not repeated.
    if (_count == 0) Trigger(CloseTrigger);
    UpdateText();
}

// Each call with true takes one muffin from the count, even when repeated, and false does nothing.
// The base version is not called.
void SpawnerItemView::MakeActive(bool active) {
    if (active) OnSpawned();
}

void SpawnerItemView::SetAudioPresenter() {
    _tableSortAudioPresenter = ServiceLocatorExtensions::TryGetService<TableSortAudioPresenter>(*this);
}

void SpawnerItemView::SetParticlesColors(std::vector<engine::Color> colors) {
    if (colors.empty()) return;
    // The front colour is read before the vector is moved into the base call. An empty list
    // returns earlier, leaving the light as it was.
    if (engine::SpriteRenderer* light = _light.Get()) light->SetColor(colors.front());
    TableSortItemViewBase::SetParticlesColors(std::move(colors));
}

}  // namespace parlor::tablesort
