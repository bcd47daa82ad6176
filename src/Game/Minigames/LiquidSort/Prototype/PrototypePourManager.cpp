/*
 * Turns taps into bottle selection and pours. The pointer signal only stores the position; the
 * next Update resolves it to a bottle and passes it to OnBottleTapped, which selects, deselects or
 * hands two bottles to TryPour. A pour gets its session from the destination's receiver, and the
 * callback given to the source's animation takes the source out of `_pouringBottles` again. That
 * set is keyed by source, so several pours may overlap.
 */
#include "Game/Minigames/LiquidSort/Prototype/PrototypePourManager.h"

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace parlor::liquidsort {

void PrototypePourManager::OnEnable() {
    if (engine::EventSystem* events = engine::EventSystem::Current())
        _pressed = events->GetInput().PointerPressed().Connect([this](int pointerId, engine::Vector2 at) {
            // The mouse, or the first finger.
            if (pointerId == engine::Input::MousePointer) _pendingTap = at;
        });
}

void PrototypePourManager::OnDisable() {
    _pressed = {};
    _pendingTap.reset();
}

BottleController* PrototypePourManager::BottleAt(engine::Vector2 screen) const {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events) return nullptr;
    // The first hit that is not UI decides: an object for which no BottleController is found ends
    // the search, so it shields the bottles behind it.
    for (const engine::RaycastResult& hit : events->RaycastAll(screen)) {
        if (hit.isUi) continue;
        if (engine::GameObject* object = hit.gameObject.Get())
            if (auto* bottle = object->GetComponentInParent<BottleController>()) return bottle;
        return nullptr;
    }
    return nullptr;
}

void PrototypePourManager::Update(float) {
    if (_pendingTap) {
        const engine::Vector2 at = *_pendingTap;
        _pendingTap.reset();
        OnBottleTapped(BottleAt(at));
    }
    // A snapshot taken once per Update, so ActivePourCount can lag behind a pour that ends later,
    // while HasActivePours reads the set itself.
    _activePourCount = static_cast<int>(_pouringBottles.size());
}

void PrototypePourManager::Deselect() {
    if (BottleController* selected = _selectedBottle.Get()) selected->SetSelected(false);
    _selectedBottle = nullptr;
}

void PrototypePourManager::OnBottleTapped(BottleController* bottle) {
    if (!bottle) {
        Deselect();
        return;
    }
    // A tap on a pouring bottle changes nothing, and an earlier selection stays.
    if (bottle->IsPouring()) return;
    BottleController* selected = _selectedBottle.Get();
    if (!selected) {
        if (!bottle->IsEmpty()) {
            _selectedBottle = bottle;
            bottle->SetSelected(true);
        }
        return;
    }
    if (selected == bottle) {
        Deselect();
        return;
    }
    TryPour(*selected, *bottle);
}

int PrototypePourManager::GetPourCount(const BottleController& source, const BottleController& destination) {
    if (source.IsEmpty()) return 0;
    const MultiPourReceiver* receiver = destination.PourReceiver();
    return receiver ? receiver->GetAvailablePourCount(&source) : 0;
}

bool PrototypePourManager::CanPour(const BottleController& source, const BottleController& destination) {
    const MultiPourReceiver* receiver = destination.PourReceiver();
    return !source.IsEmpty() && !source.IsPouring() && !destination.IsFull() && receiver && receiver->CanAcceptPour(&source);
}

void PrototypePourManager::TryPour(BottleController& source, BottleController& destination) {
    MultiPourReceiver* receiver = destination.PourReceiver();
    if (!receiver) {
        PARLOR_ELOG_WARNING("[PourManager] Destination " + destination.GetGameObject().Name() + " has no active MultiPourReceiver");
        Deselect();
        return;
    }
    const int units = GetPourCount(source, destination);
    if (units <= 0 || !CanPour(source, destination)) {
        Deselect();
        return;
    }
    _selectedBottle = nullptr;
    source.SetSelected(false);
    auto session = receiver->CreateSession(source, units);
    // Entered before the animation starts, so the callback finds the source even if it runs at
    // once.
    _pouringBottles.insert(&source);
    _currentDestination = &destination;
    // The manager may be gone when the callback runs, so it holds a Ref and tests it first; `from`
    // serves only as the key to erase and is not dereferenced.
    engine::Ref<PrototypePourManager> self(this);
    BottleController* from = &source;
    engine::Ref<BottleController> to(&destination);
    source.StartPourAnimation(destination, session, [self, from, to] {
        if (!self) return;
        self->_pouringBottles.erase(from);
        if (self->_currentDestination == to && self->_pouringBottles.empty()) self->_currentDestination = nullptr;
    });
}

}  // namespace parlor::liquidsort
