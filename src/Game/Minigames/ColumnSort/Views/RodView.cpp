/*
 * Runs one rod: its sprites, covers, tap area, shadow, hint and stack of pieces, held bottom
 * first. Init or Configure sizes the parts and empties the stack, then pieces are created row by
 * row. Lifting and lowering go through MoveItems; a transfer takes pieces off with
 * TryRemoveTopItem and adds them to the other rod with AddTopItem. The durations the pieces return
 * time the shadow and the bounce of those beneath. Taps are merely reported by index, and the
 * listener decides what they mean.
 */
#include "Game/Minigames/ColumnSort/Views/RodView.h"

#include <algorithm>
#include <string>

#include "Game/Core/Views/ParticlesView.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioPresenter.h"
#include "Game/Minigames/ColumnSort/RodDataModel.h"
#include "Game/Minigames/ColumnSort/RodType.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortConfig.h"
#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "Game/Minigames/ColumnSort/Views/RodHiddenItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodItemView.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

namespace {

constexpr float RodFrame = 1.0f / 60.0f;
constexpr float ShadowAlpha = 0.35f;

void SetAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    sprite->SetColor({c.r, c.g, c.b, alpha});
}

}  // namespace

// Configure hides the ice and clears the pieces, so it has to come before ShowIce and before any
// piece is created.
void RodView::Init(int rodIndex, const RodDataModel& rodModel, float width) {
    Configure(rodIndex, rodModel.Capacity(), width);
    // A frozen rod takes no taps; without the ice it would look like an empty rod ignoring them.
    ShowIce(rodModel.Type() == RodType::Frozen);
    if (VeilView* veil = veilView.Get(); veil && cfg) veil->Init(RodHeight(), rodModel, _rodSortingOrder + _capacity * 100, *cfg);
    CreateHintItem();
}

void RodView::Configure(int rodIndex, int capacity, float width) {
    _capacity = capacity;
    _rodIndex = rodIndex;
    // Leaves room below for the back parts: capacity 4 gives 500, and the back of row 0 is at 500
    // - 400 = 100. Base and shadow then take 98 and 97.
    _rodSortingOrder = _capacity * 100 + 100;
    if (AutomatedInteractionId* id = automationId.Get()) id->SetRuntimeSubId(std::to_string(rodIndex));
    const float rodHeight = RodHeight();
    if (engine::SpriteRenderer* rod = rodSprite.Get()) {
        rod->SetSize({rod->Size().x, rodHeight});
        rod->GetTransform().SetLocalPosition({0, rodHeight / 2, 0});
        rod->SetOrderInLayer(_rodSortingOrder);
    }
    if (engine::SpriteRenderer* base = baseSprite.Get()) base->SetOrderInLayer(_rodSortingOrder - 100 * _capacity - 2);
    if (engine::SpriteRenderer* shadow = shadowSprite.Get()) shadow->SetOrderInLayer(_rodSortingOrder - 100 * _capacity - 3);
    if (ParticlesView* particles = appearParticles.Get()) {
        particles->SetLayerOrder(1);
        particles->ConfigureLayerOrder(_rodSortingOrder);
    }
    // Above the front of the top row: 900 for capacity 4, where row 3 starts at 800. Ice goes two
    // higher, over the glass.
    const int coverOrder = _rodSortingOrder + _capacity * 100;
    if (GlassView* glass = glassView.Get()) glass->Init(rodHeight, coverOrder);
    if (engine::SpriteRenderer* ice = iceSprite.Get()) {
        const float iceHeight = iceBelowOy + rodHeight + iceAboveOy;
        ice->SetSize({std::max(width, ice->Size().x), iceHeight});
        // Centred so that the ice starts iceBelowOy under the rod's foot and ends iceAboveOy over
        // its top.
        ice->GetTransform().SetLocalPosition({0, iceHeight / 2 - iceBelowOy, 0});
        ice->SetOrderInLayer(coverOrder + 2);
    }
    ShowIce(false);
    // Repeated in SetServices, so the veil gets the audio whichever of the two runs last.
    if (VeilView* veil = veilView.Get()) veil->SetAudio(_columnSortAudioPresenter);
    if (engine::BoxCollider2D* box = collider.Get()) box->SetSize({width, box->Size().y});
    // Keeps the width set just above and changes the height.
    UpdateColliderSize(_capacity, false);
    _items.clear();
}

void RodView::ShowIce(bool shown) {
    if (engine::SpriteRenderer* ice = iceSprite.Get()) ice->GetGameObject().SetActive(shown);
}

bool RodView::IsIceShown() const {
    const engine::SpriteRenderer* ice = iceSprite.Get();
    return ice && ice->GetGameObject().ActiveInHierarchy();
}

// Call it before adding pieces: AddItem passes on the haptics service it finds at that moment.
void RodView::SetServices(IHapticsService& hapticsService) {
    _hapticsService = &hapticsService;
    _columnSortAudioPresenter = ServiceLocatorExtensions::TryGetService<ColumnSortAudioPresenter>(*this);
    if (VeilView* veil = veilView.Get()) veil->SetAudio(_columnSortAudioPresenter);
}

RodItemViewBase* RodView::Item(int index) const {
    if (index < 0 || index >= ItemsCount()) return nullptr;
    return _items[static_cast<size_t>(index)].Get();
}

// The row sets place and drawing order, but Item() finds pieces by the order they were added, so
// rows must be added from 0 upwards.
void RodView::AddItem(RodItemViewBase& piece, int row) {
    piece.GetTransform().SetLocalPosition({0, SlotHeight(row), 0});
    piece.Configure(_rodSortingOrder, _capacity);
    if (_hapticsService) piece.SetServices(*_hapticsService);
    // Needs the sorting order and capacity that Configure has just stored.
    piece.ConfigureLayerOrder(row);
    _items.push_back(&piece);
}

// Returns false when there is no config, the index is out of range, the element type is neither
// item nor hidden item, or no view can be made.
bool RodView::CreateItemsAtIndex(const RodDataModel& rodModel, int index) {
    if (!cfg || index < 0 || index >= rodModel.Count()) return false;
    const RodElement& element = rodModel.Items()[static_cast<size_t>(index)];
    engine::TemplateRegistry& templates = GetGameObject().GetEngine().Templates();
    Prefab<RodItemView> itemPrefab;
    RodItemSprites sprites;
    if (!cfg->TryGetItemView(element.ItemData.Id, element.ItemData.Color, itemPrefab, sprites)) return false;
    if (element.ElementType == RodElementType::Item) {
        engine::GameObject* object = templates.Instantiate(itemPrefab.Key, &GetGameObject());
        RodItemView* item = object ? object->GetComponent<RodItemView>() : nullptr;
        if (!item) return false;
        item->Configure(_rodSortingOrder, _capacity);
        item->Init(sprites);
        AddItem(*item, index);
        return true;
    }
    if (element.ElementType != RodElementType::HiddenItem) return false;
    Prefab<RodHiddenItemView> boxPrefab;
    if (!cfg->TryGetHiddenItemView(RodHiddenItem::Box, boxPrefab)) return false;
    engine::GameObject* object = templates.Instantiate(boxPrefab.Key, &GetGameObject());
    RodHiddenItemView* box = object ? object->GetComponent<RodHiddenItemView>() : nullptr;
    if (!box) return false;
    // Must come before Init, which copies these values to the piece inside the box.
    box->Configure(_rodSortingOrder, _capacity);
    box->Init(itemPrefab, sprites);
    AddItem(*box, index);
    return true;
}

void RodView::ConfigureShadow() { EnableShadow(!_items.empty(), 0, true); }

float RodView::FlyPointHeight() const { return flyToOffsetOy + itemInitialOffsetOy + itemOffsetOy * static_cast<float>(_capacity); }

engine::Vector3 RodView::FlyToPoint() const { return GetTransform().TransformPoint({0, FlyPointHeight(), 0}); }

engine::Vector3 RodView::TutorialHandPosition() const { return GetTransform().TransformPoint({0, itemInitialOffsetOy, 0}); }

engine::Vector3 RodView::TutorialBubbleOffset() const { return {0, bubbleOffsetOy + FlyPointHeight(), 0}; }

engine::Vector3 RodView::TutorialHighlightPosition() const {
    return GetTransform().TransformPoint({0, itemOffsetOy * static_cast<float>(_capacity) / 2, 0});
}

// Returns the landing time of the lowest moved piece, as b runs downwards from the top and the
// last value stays. When lifting, that is the longest time; when lowering, it is the first touch
// on the pieces below.
float RodView::MoveItems(int count, bool isUp) {
    const int pieces = ItemsCount();
    count = std::min(count, pieces);
    if (count <= 0) return 0;
    float duration = 0;
    for (int b = 0; b < count; ++b) {
        RodItemViewBase* piece = Item(pieces - 1 - b);
        if (!piece) continue;
        // Lifted, the run keeps its spacing with its top piece at the fly point.
        float target = isUp ? FlyPointHeight() - itemOffsetOy * static_cast<float>(b) : SlotHeight(pieces - 1 - b);
        // The top piece leads when lifting and the lowest one when lowering, so pieces do not pass
        // through each other: in a run of 3 going down, b = 2 gets index 0.
        int indexInAnimation = isUp ? b : count - b - 1;
        // Slots below the top slot: with 3 pieces on a rod of 4, the top piece gives 0 + 4 - 3 =
        // 1.
        duration = piece->Move(target, isUp, indexInAnimation, b + _capacity - pieces, _capacity);
    }
    if (_columnSortAudioPresenter) _columnSortAudioPresenter->PlayContainerSelectSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
    _isLifted = isUp;
    if (isUp) {
        UpdateColliderSize(_capacity, true);
        // The shadow stays until the last piece starts to rise: for 3 pieces, 6 frames or 0.1 s.
        // If pieces remain on the rod, it is not touched.
        if (count == pieces) EnableShadow(false, static_cast<float>(count - 1) * 3 * RodFrame, false);
    } else {
        ChainReaction(false, count, duration, duration);
        UpdateColliderSize(_capacity, false);
        EnableShadow(pieces > 0, duration / 2, false);
    }
    return duration;
}

// Skips references whose piece no longer exists. The piece handed out keeps its parent and place;
// moving it is up to the caller.
bool RodView::TryRemoveTopItem(RodItemViewBase*& piece) {
    piece = nullptr;
    while (!_items.empty() && !piece) {
        piece = _items.back().Get();
        _items.pop_back();
    }
    if (_items.empty()) _isLifted = false;
    return piece != nullptr;
}

float RodView::AddTopItem(RodItemViewBase& piece, int index, engine::Vector3 oldFlyToPoint, bool isRodCompleted) {
    // Has to happen before the flight, which works in the parent's space.
    piece.GetGameObject().SetParent(&GetGameObject(), true);
    // Added first, so the count includes it and count - 1 is its own slot.
    _items.push_back(&piece);
    const int pieces = ItemsCount();
    piece.Configure(_rodSortingOrder, _capacity);
    float duration = piece.FlyToRod(FlyToPoint(), SlotHeight(pieces - 1), index, oldFlyToPoint, pieces, _capacity, isRodCompleted);
    // Asks for the shadow 7 frames before landing; if it is already on, nothing changes.
    EnableShadow(true, std::max(0.0f, duration - 7 * RodFrame), false);
    _isLifted = false;
    UpdateColliderSize(_capacity, false);
    return duration;
}

void RodView::ChainReaction(bool isCompleted, int count, float firstDuration, float lastDuration) {
    // On completion, every piece under the top one bounces; otherwise those under the run of count
    // pieces. Zero or less means no bounce.
    const int n = ItemsCount() - (isCompleted ? 1 : count);
    // Takes off the two frames OnHitAnimation adds for index 0, so the first bounce falls exactly
    // on the landing: with 0.3 s, the next piece down follows at 0.333 s.
    const float base = (isCompleted ? lastDuration : firstDuration) - 2 * RodFrame;
    for (int k = 0; k < n; ++k)
        if (RodItemViewBase* piece = Item(n - 1 - k)) piece->OnHitAnimation(k, base, isCompleted);
}

// Returns 0 when there is no glass, so a caller waiting on it goes straight on.
float RodView::AnimateCompleted(float delay) {
    GlassView* glass = glassView.Get();
    return glass ? glass->Enable(true, true, delay) : 0;
}

void RodView::UndoRodCompleted() {
    if (GlassView* glass = glassView.Get()) glass->Enable(false, false, 0);
}

void RodView::RevealTopItem() {
    if (RodItemViewBase* top = Item(ItemsCount() - 1)) top->Reveal();
}

void RodView::EnableVeil(bool isEnabled, bool animated) {
    if (VeilView* veil = veilView.Get()) veil->EnableVeil(isEnabled, animated);
}

// Takes a share from 0 to 1 of the full shadow strength, not a raw alpha.
void RodView::SetShadowAlpha(float alpha) { SetAlpha(shadowSprite.Get(), alpha * ShadowAlpha); }

void RodView::EnableShadow(bool isEnabled, float delay, bool force) {
    engine::SpriteRenderer* shadow = shadowSprite.Get();
    if (!shadow) return;
    // Sets the end state at once and stops any fade, whatever the flag said before.
    if (force) {
        _shadowFade.Kill();
        _isShadowOn = isEnabled;
        shadow->GetGameObject().SetActive(isEnabled);
        SetShadowAlpha(isEnabled ? 1 : 0);
        return;
    }
    // The flag holds the state being faded to, so asking again during a fade neither restarts it
    // nor changes its delay.
    if (_isShadowOn == isEnabled) return;
    _isShadowOn = isEnabled;
    _shadowFade.Kill();
    // Back to the 0 to 1 scale that SetShadowAlpha expects: an alpha of 0.175 is 0.5. A reversed
    // fade goes on from there without a jump.
    float from = shadow->GetColor().a / ShadowAlpha;
    if (isEnabled) shadow->GetGameObject().SetActive(true);
    engine::Sequence fade = engine::Tweens::Sequence();
    fade.Append(engine::Tweens::Float(from, isEnabled ? 1.0f : 0.0f, ShadowFadeTime, [this](float a) { SetShadowAlpha(a); }));
    if (!isEnabled) fade.AppendCallback([shadow] { shadow->GetGameObject().SetActive(false); });
    if (delay > 0) fade.PrependInterval(delay);
    fade.SetLink(GetGameObject());
    _shadowFade = fade;
}

void RodView::AnimateRodAppear(std::function<void()> callback) {
    engine::SpriteRenderer* base = baseSprite.Get();
    engine::SpriteRenderer* rod = rodSprite.Get();
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (base) {
        base->GetTransform().SetLocalScale({0, 0, 1});
        SetAlpha(base, 0);
        sequence.Append(engine::Tweens::ScaleLocal(base->GetTransform(), 1.0f, 0.15f).SetEase(engine::Ease::OutSine));
        sequence.Join(engine::Tweens::Float(0, 1, 0.15f, [base](float a) { SetAlpha(base, a); }));
    } else {
        // Stands in for the base's growth, so the later steps keep their times.
        sequence.AppendInterval(0.15f);
    }
    // Placed at a fixed time, while the base is still growing, and does not push later steps back.
    sequence.InsertCallback(0.1f, [this] {
        if (ParticlesView* particles = appearParticles.Get()) particles->PlayParticles(true);
    });
    sequence.AppendInterval(5 * RodFrame);
    if (rod) {
        rod->GetTransform().SetLocalScale({0, 0, 1});
        SetAlpha(rod, 0);
        sequence.Append(engine::Tweens::ScaleLocal(rod->GetTransform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack));
        sequence.Join(engine::Tweens::Float(0, 1, 4 * RodFrame, [rod](float a) { SetAlpha(rod, a); }));
    }
    // Called when the rod has finished growing, at about 0.58 s, not at the end of the sequence,
    // which runs another second before stopping the particles.
    sequence.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    sequence.AppendInterval(1);
    sequence.AppendCallback([this] {
        if (ParticlesView* particles = appearParticles.Get()) particles->StopParticles(true);
    });
    sequence.SetLink(GetGameObject());
}

void RodView::CreateHintItem() {
    if (cfg) CreateHintItem(cfg->HintItemPrefab().Key);
}

// One hint per rod: a later call changes nothing while the first exists. It stays inactive until
// EnableHintItem shows it.
void RodView::CreateHintItem(const std::string& templateKey) {
    if (_hintItem.Get()) return;
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(templateKey, &GetGameObject());
    RodHintItemView* hint = object ? object->GetComponent<RodHintItemView>() : nullptr;
    if (!hint) return;
    object->SetActive(false);
    _hintItem = hint;
}

void RodView::ConfigureHintItem(const RodItemData& piece) {
    if (!cfg) return;
    Prefab<RodItemView> prefab;
    RodItemSprites sprites;
    cfg->TryGetItemView(piece.Id, piece.Color, prefab, sprites);
    ConfigureHintItem(sprites);
}

void RodView::ConfigureHintItem(const RodItemSprites& sprites) {
    RodHintItemView* hint = _hintItem.Get();
    if (!hint) return;
    hint->Init(sprites);
    hint->Configure(_rodSortingOrder, _capacity);
    hint->ConfigureLayerOrder(ItemsCount() + 1);
}

void RodView::EnableHintItem(bool isActive) {
    RodHintItemView* hint = _hintItem.Get();
    if (!hint) return;
    // The first free slot. When hiding, the place is left alone, so a fading hint does not jump if
    // the count has changed.
    if (isActive) hint->GetTransform().SetLocalPosition({0, SlotHeight(ItemsCount()), 0});
    hint->EnableHintItem(isActive);
}

// Both shapes keep their lower edge at itemInitialOffsetOy - 0.5. Lifted, the upper edge rises to
// 0.5 above the fly point, so raised pieces can be tapped too; at rest it ends 0.5 above
// itemInitialOffsetOy + itemOffsetOy * (capacity - 1).
void RodView::UpdateColliderSize(int capacity, bool isUp) {
    engine::BoxCollider2D* box = collider.Get();
    if (!box) return;
    float c = static_cast<float>(capacity);
    if (isUp) {
        box->SetSize({box->Size().x, flyToOffsetOy + itemOffsetOy * c + 1});
        box->SetOffset({0, flyToOffsetOy / 2 + itemInitialOffsetOy + itemOffsetOy * c / 2});
    } else {
        box->SetSize({box->Size().x, itemOffsetOy * (c - 1) + 1});
        box->SetOffset({0, itemInitialOffsetOy + itemOffsetOy * (c - 1) / 2});
    }
}

void RodView::OnPointerDown(engine::PointerEventData&) { _onClicked.Emit(_rodIndex); }

}  // namespace parlor::columnsort
