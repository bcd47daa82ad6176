/*
 * Builds and aims the magic wand's streams of sparks. The template makes attractor and emitter
 * children in pairs; when the effect is shown, the command's result names the struck arrows, each
 * attractor is moved onto its arrow's line and the emitter of the same index is aimed at it.
 * Surplus emitters are switched off, and the base class then shows the effect. The camera is
 * fetched in Init, and without it no stream is aimed.
 */
#include "Game/Minigames/ArrowsAway/Boosters/ARAMagicWandBoosterUiEffectWidget.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAMagicWandBoosterCommand.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/UIPositionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor::arrowsaway {

namespace {

// A stream sprayed all round and only drawn in as its sparks die reads as a cloud in the middle:
// each stream is aimed at its arrow instead, fast enough to get there within a spark's life.
void AimStream(engine::UiParticleEmitter& sparks, engine::Vector2 target) {
    const float distance = target.Length();
    // A target closer than one unit gives no useful direction, so the emitter keeps the settings
    // it has.
    if (distance < 1) return;
    auto& settings = sparks.Config();
    // atan2 answers in radians and the factor turns that into degrees: a target at (0, 300) gives
    // 90.
    settings.direction = std::atan2(target.y, target.x) * 180.0f / std::numbers::pi_v<float>;
    settings.spread = ARAMagicWandBoosterUiEffectWidget::StreamSpreadDegrees;
    const float life = (settings.minLifetime + settings.maxLifetime) / 2;
    // Speed is distance over mean life, give or take a fifth. With the template's lifetimes of 0.4
    // and 0.6 the mean is 0.5, so a target 300 units away gives speeds of 480 to 720, and a spark
    // of mean life covers 240 to 360 units.
    settings.minSpeed = 0.8f * distance / life;
    settings.maxSpeed = 1.2f * distance / life;
}

}  // namespace

void ARAMagicWandBoosterUiEffectWidget::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        root.EnsureRectTransform()->StretchToParent();
        auto* widget = root.AddComponent<ARAMagicWandBoosterUiEffectWidget>();
        widget->SetAppearDurationInFrames(AppearFrames);
        for (int i = 0; i < Streams; ++i) {
            engine::GameObject* attractor = root.CreateChild("Attractor" + std::to_string(i));
            engine::RectTransform* rect = attractor->EnsureRectTransform();
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({10, 10});
            engine::GameObject* stream = root.CreateChild("Sparks" + std::to_string(i));
            engine::RectTransform* streamRect = stream->EnsureRectTransform();
            // Anchored to the parent's centre like the attractor, which is what makes the streams
            // start from the middle of the screen.
            streamRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            streamRect->SetSizeDelta({10, 10});
            auto* sparks = stream->AddComponent<engine::UiParticleEmitter>();
            // The sparks lie over the screen and must not catch the pointer.
            sparks->SetRaycastTarget(false);
            auto& settings = sparks->Config();
            settings.rate = 40;
            settings.minLifetime = 0.4f;
            settings.maxLifetime = 0.6f;
            settings.minSpeed = 200;
            settings.maxSpeed = 400;
            settings.startSize = 18;
            settings.endSize = 6;
            settings.startColor = {1.0f, 0.92f, 0.45f, 1};
            settings.endColor = {1.0f, 0.7f, 0.2f, 0.6f};
            settings.sprite = "circle";
            // Each stream gets its own seed, 1 to 5, so that they do not all spray in one pattern.
            settings.seed = static_cast<std::uint64_t>(i + 1);
            sparks->attractorTarget = engine::Ref<engine::Transform>(&attractor->GetTransform());
            sparks->playOnEnable = true;
            // Both lists grow together, so index i means the same stream in each;
            // ShowBoosterEffect relies on that.
            widget->_attractors.emplace_back(rect);
            widget->_particles.emplace_back(stream);
        }
    });
}

void ARAMagicWandBoosterUiEffectWidget::Init(ContextBase& context) {
    MinigameBoosterUiEffectWidgetBase::Init(context);
    // May be null; ShowBoosterEffect tests it before use.
    _cameraManager = context.TryGetService<CameraManager>();
}

engine::Task<void> ARAMagicWandBoosterUiEffectWidget::ShowBoosterEffect(const CommandResult& result) {
    if (const auto* wand = dynamic_cast<const ARAMagicWandBoosterCommand::Result*>(&result)) {
        ARAGameWidget* board = nullptr;
        // Without a board the task is already complete on return, and the base's effect is not
        // shown.
        if (!TryGetGameWidget(board)) return engine::Task<void>::CompletedTask();
        const auto& arrows = wand->Status.ArrowsToRemove;
        ARALinesWidget* lines = board->LinesWidget();
        GameMenuScreenPresenter* menu = MenuPresenter();
        engine::Canvas* canvas = menu ? menu->Canvas() : nullptr;
        const engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr;
        const engine::RectTransform* parent = GetGameObject().GetComponent<engine::RectTransform>();
        // Attractors past the effect's own count are never read: those arrows get no stream.
        const std::size_t placed = std::min(arrows.size(), _attractors.size());
        for (std::size_t i = 0; i < placed; ++i) {
            ARALineWidget* line = lines && arrows[i] ? lines->TryGetArrowWidget(arrows[i].get()) : nullptr;
            engine::RectTransform* attractor = _attractors[i].Get();
            // A missing piece skips the aiming of this stream alone; the loop goes on to the next
            // arrow.
            if (!line || !attractor || !canvas || !camera) continue;
            UIPositionHelper::SetUIElementToWorldPosition(line->GetGameObject().GetTransform().Position(), *attractor, *canvas, *camera, parent);
            engine::GameObject* stream = i < _particles.size() ? _particles[i].Get() : nullptr;
            auto* sparks = stream ? stream->GetComponent<engine::UiParticleEmitter>() : nullptr;
            // The attractor must be placed first, as its position is read back here. In the
            // emitter's own space the emitter is the origin, so the point gives AimStream both
            // direction and distance.
            if (sparks) AimStream(*sparks, sparks->Rect().InverseTransformPoint(attractor->Position()).XY());
        }
        // With 3 arrows and 5 streams, streams 3 and 4 are switched off; with 5 arrows or more the
        // loop does nothing.
        for (std::size_t i = std::min(arrows.size(), _particles.size()); i < _particles.size(); ++i)
            if (engine::GameObject* stream = _particles[i].Get()) stream->SetActive(false);
    }
    // Comes last, so that the streams are aimed before the base takes over.
    return MinigameBoosterUiEffectWidgetBase::ShowBoosterEffect(result);
}

}  // namespace parlor::arrowsaway
