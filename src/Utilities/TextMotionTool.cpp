/*
 * Brings text in character by character by moving, turning, scaling and fading its vertices. A
 * show is a coroutine that only writes each character's progress from 0 to 1 and asks for new
 * meshes; ApplyTextTransformation, connected to every layer's PreRender, turns progress into
 * vertices. All layers share one set of progress values and delays, the delays being worked out
 * from the first layer. OnEnable picks the start: a test loop, a wait for visibility or an
 * immediate show. Each routine's cancellation source also serves as its identity, so an outdated
 * routine cannot clear its successor's field.
 */
#include "Utilities/TextMotionTool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/async/Awaitables.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextMeshInfo.h"

namespace parlor {

using engine::Vector3;

namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// The same angle for a character on every frame, from a generator of its own: seeding a shared
// one would disturb everyone else's sequence.
float Chaos(int seed, float range) {
    // The step through uint32_t gives a negative seed a defined value without sign extension.
    uint64_t z = static_cast<uint64_t>(static_cast<uint32_t>(seed)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits are as many as a float holds exactly, so unit stays below 1. With a range of
    // 10, a unit of 0.25 gives -5.
    float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return -range + 2 * range * unit;
}

bool IsWhiteSpace(const std::string& utf8) {
    return utf8 == " " || utf8 == "\t" || utf8 == "\n" || utf8 == "\r";
}

}  // namespace

TextMotionTool::~TextMotionTool() = default;

engine::AnimationCurve TextMotionTool::DefaultEnterCurve() {
    // Used as the eased value, this grows a character to 1.3 times its size, dips to 0.9 and
    // settles at 1, the value that leaves it in its final place.
    return engine::AnimationCurve({{0, 0, 0, 0}, {0.4f, 1.3f, 0, 0}, {0.7f, 0.9f, 0, 0}, {1, 1, 0, 0}});
}

void TextMotionTool::Awake() { InitializeTextLayers(); }

void TextMotionTool::OnEnable() {
    InitializeTextLayers();
    // InitializeTextLayers switches the component off when it finds no text, so the state is
    // checked after it.
    if (!Enabled()) return;
    _hasStartedOrFinished = false;
    _layerHooks.clear();
    for (auto& layer : _textLayers)
        if (engine::RichText* text = layer.Get())
            _layerHooks.push_back(text->PreRender().Connect([this](engine::TextMeshInfo& info) { ApplyTextTransformation(info); }));
    if (!_playOnStart) return;
    // Size -1 resets the existing entries only. On a first enable there are none yet, and
    // ApplyTextTransformation then fills in zeros itself because no show has started.
    SetAllProgress(0, -1);
    if (_loopForTesting) {
        StopRoutine(_waitRoutine);
        _waitRoutine = std::make_shared<engine::CancellationTokenSource>();
        LoopRoutine(_waitRoutine).Forget();
    } else if (_waitForVisibility) {
        StopRoutine(_waitRoutine);
        // Stored before the routine starts, since the routine later compares its own source with
        // this field.
        _waitRoutine = std::make_shared<engine::CancellationTokenSource>();
        WaitUntilVisibleAndPlay(_waitRoutine).Forget();
    } else {
        PlayShow();
    }
}

void TextMotionTool::OnDisable() {
    _layerHooks.clear();
    StopRoutine(_activeAnimation);
    // A wait or loop left running would start a second one when the component is enabled again.
    StopRoutine(_waitRoutine);
}

void TextMotionTool::PlayShow() {
    _hasStartedOrFinished = true;
    StopRoutine(_activeAnimation);
    auto cancel = std::make_shared<engine::CancellationTokenSource>();
    _activeAnimation = cancel;
    AnimateVertexText(cancel).Forget();
}

void TextMotionTool::StopRoutine(std::shared_ptr<engine::CancellationTokenSource>& routine) {
    if (!routine) return;
    // The field is emptied before Cancel, so whatever the cancellation sets off already finds the
    // routine gone.
    auto stopping = std::move(routine);
    stopping->Cancel();
}

void TextMotionTool::InitializeTextLayers() {
    // Layers are collected again only when there are none or the first one no longer exists.
    if (!_textLayers.empty() && _textLayers.front()) return;
    // Inactive children count too: while an object is being switched on, its children are still
    // inactive when this Awake runs.
    std::vector<engine::RichText*> found = GetGameObject().GetComponentsInChildren<engine::RichText>(true);
    if (found.empty())
        if (auto* own = GetComponent<engine::RichText>()) found.push_back(own);
    _textLayers.assign(found.begin(), found.end());
    if (_textLayers.empty()) SetEnabled(false);
}

void TextMotionTool::SetAllProgress(float value, int size) {
    // A positive size also resizes the array; otherwise its length stays and only the values
    // change.
    if (size > 0) _charProgresses.assign(static_cast<size_t>(size), value);
    std::fill(_charProgresses.begin(), _charProgresses.end(), value);
}

// For "Hi you" and a wave delay of 0.1, the characters get 0 to 0.5, or by word 0 for "Hi " and
// 0.1 for "you". Every white-space character counts, so after two spaces the next word is at 0.2.
void TextMotionTool::CalculateDelays(int charCount) {
    _charDelays.assign(static_cast<size_t>(std::max(charCount, 0)), 0);
    const engine::RichText* first = _textLayers.empty() ? nullptr : _textLayers.front().Get();
    const auto* characters = first ? &first->TextInfo().characterInfo : nullptr;
    int word = 0;
    for (int i = 0; i < charCount; ++i) {
        // A white-space character belongs to the word before it.
        if (_animateByWord && i >= 1 && characters && static_cast<size_t>(i) <= characters->size() &&
            IsWhiteSpace((*characters)[static_cast<size_t>(i) - 1].utf8))
            ++word;
        _charDelays[static_cast<size_t>(i)] = _waveDelay * static_cast<float>(_animateByWord ? word : i);
    }
}

void TextMotionTool::UpdateMeshes() {
    for (auto& layer : _textLayers)
        if (engine::RichText* text = layer.Get()) text->ForceMeshUpdate();
}

int TextMotionTool::FirstLayerCharacterCount() const {
    const engine::RichText* first = _textLayers.empty() ? nullptr : _textLayers.front().Get();
    return first ? first->TextInfo().CharacterCount() : 0;
}

engine::Task<void> TextMotionTool::AnimateVertexText(std::shared_ptr<engine::CancellationTokenSource> cancel) {
    const engine::CancellationToken token = cancel->Token();
    int n = FirstLayerCharacterCount();
    // The text may not have been laid out yet, so the mesh is built once and counted again. A text
    // that is still empty ends the show without emitting _onShowComplete.
    if (n == 0) {
        UpdateMeshes();
        n = FirstLayerCharacterCount();
        if (n == 0) {
            if (_activeAnimation == cancel) _activeAnimation.reset();
            co_return;
        }
    }
    // Progress is reset before the meshes are rebuilt, so the characters hold their starting pose
    // during the start delay.
    SetAllProgress(0, n);
    CalculateDelays(n);
    UpdateMeshes();
    if (_startDelay > 0) co_await engine::Delay(_startDelay, false, token);

    // n is above 0 here, so back() is valid. Five characters with a wave delay of 0.1 and a
    // duration of 0.3 give 0.4 + 0.3 = 0.7 seconds.
    const float total = _letterDuration + _charDelays.back();
    float timer = 0;
    // Each frame of the show adds its own time, so a show lasts `total` seconds of game time.
    while (total > timer) {
        co_await engine::NextFrame(token);
        timer += GetEngine().GetTime().DeltaTime();
        // If the text grows during the show, ApplyTextTransformation lengthens _charProgresses
        // while _charDelays keeps its old length.
        size_t count = std::min(_charProgresses.size(), _charDelays.size());
        for (size_t i = 0; i < count; ++i) {
            float since = timer - _charDelays[i];
            // A zero duration would divide zero by zero for the character starting right now.
            _charProgresses[i] = _letterDuration > 0 ? std::clamp(since / _letterDuration, 0.0f, 1.0f) : (since >= 0 ? 1.0f : 0.0f);
        }
        UpdateMeshes();
    }
    // Needed when the total is 0: the loop is then skipped and the characters would stay at
    // progress 0.
    SetAllProgress(1, -1);
    UpdateMeshes();
    // Cleared before the event, so a listener may start another show from it.
    if (_activeAnimation == cancel) _activeAnimation.reset();
    _hasStartedOrFinished = true;
    _onShowComplete.Emit();
}

// Only the object's own x scale is tested, but canvas groups are looked up through all its
// parents. Alphas are compared singly, not multiplied: two nested groups at 0.3 count as visible.
bool TextMotionTool::IsVisible() const {
    if (GetTransform().LocalScale().x <= 0.1f) return false;
    for (const engine::GameObject* o = &GetGameObject(); o; o = o->Parent())
        for (const engine::CanvasGroup* group : o->GetComponents<engine::CanvasGroup>())
            if (group->Alpha() < 0.1f) return false;
    return true;
}

engine::Task<void> TextMotionTool::WaitUntilVisibleAndPlay(std::shared_ptr<engine::CancellationTokenSource> cancel) {
    const engine::CancellationToken token = cancel->Token();
    SetAllProgress(0, -1);
    co_await engine::DelayFrames(5, token);
    while (!IsVisible()) {
        SetAllProgress(0, -1);
        co_await engine::NextFrame(token);
    }
    // The wait is over, so its source is dropped before the show starts; PlayShow handles only
    // _activeAnimation.
    if (_waitRoutine == cancel) _waitRoutine.reset();
    PlayShow();
}

engine::Task<void> TextMotionTool::LoopRoutine(std::shared_ptr<engine::CancellationTokenSource> cancel) {
    const engine::CancellationToken token = cancel->Token();
    for (;;) {
        PlayShow();
        // Allows one wave delay per character, slightly more than the last one needs, plus a
        // second of rest. The count is read each round, so a changed text is followed.
        float wait = _startDelay + _letterDuration + _waveDelay * static_cast<float>(FirstLayerCharacterCount()) + 1;
        co_await engine::Delay(wait, false, token);
    }
}

// Where a character starts relative to its final place; ApplyTextTransformation scales this by 1 -
// e.
Vector3 TextMotionTool::StartOffset() const {
    const float d = _travelDistance;
    switch (_direction) {
        case MoveDirection::FromBottom: return {0, -d, 0};
        case MoveDirection::FromTop: return {0, d, 0};
        case MoveDirection::FromLeft: return {-d, 0, 0};
        case MoveDirection::FromRight: return {d, 0, 0};
        case MoveDirection::RandomExplosion:
        case MoveDirection::CustomDir: return {d, d, 0};
        case MoveDirection::ScaleOnly:
        case MoveDirection::Stationary: return {0, 0, 0};
    }
    return {0, 0, 0};
}

// Changes the vertices in place, so it relies on a freshly built mesh: a second pass over the same
// vertices would add to the first.
void TextMotionTool::ApplyTextTransformation(engine::TextMeshInfo& info) {
    const int n = info.CharacterCount();
    if (n == 0) return;
    if (_charProgresses.size() < static_cast<size_t>(n))
        _charProgresses.assign(static_cast<size_t>(n), !_playOnStart || _hasStartedOrFinished ? 1.0f : 0.0f);

    // Returns the first of a character's four vertices, or null when it is invisible or its
    // vertices are not all in the array.
    auto quadOf = [&](const engine::TextMeshInfo::Character& c) -> Vector3* {
        size_t v = static_cast<size_t>(c.vertexIndex);
        return c.isVisible && v + 3 < info.vertices.size() ? &info.vertices[v] : nullptr;
    };
    bool anyVisible = false;
    float minX = 0, maxX = 0;
    for (const auto& c : info.characterInfo) {
        const Vector3* quad = quadOf(c);
        if (!quad) continue;
        for (int k = 0; k < 4; ++k) {
            minX = anyVisible ? std::min(minX, quad[k].x) : quad[k].x;
            maxX = anyVisible ? std::max(maxX, quad[k].x) : quad[k].x;
            anyVisible = true;
        }
    }
    if (!anyVisible) return;
    const float midX = (minX + maxX) / 2;
    const Vector3 offset = StartOffset();

    for (int i = 0; i < n; ++i) {
        const auto& character = info.characterInfo[static_cast<size_t>(i)];
        Vector3* quad = quadOf(character);
        if (!quad) continue;
        const Vector3 bl = quad[0], tr = quad[2];
        const Vector3 centre{(bl.x + tr.x) / 2, (bl.y + tr.y) / 2, (bl.z + tr.z) / 2};

        engine::Quaternion settled = engine::Quaternion::Identity();
        engine::Vector2 place{centre.x, centre.y};
        if (_enableArc && std::fabs(_arcRadius) > 0.01f) {
            // The distance from the middle is taken as length along the circle. With a radius of
            // 200, a character 100 to the right gets 0.5 radians: it lands about 95.9 right and
            // 24.5 down, turned by -28.6 degrees. A negative radius bends the line upwards.
            float theta = (centre.x - midX) / _arcRadius;
            settled = engine::Quaternion::AngleAxis(-theta * kRadToDeg, {0, 0, 1});
            place = {midX + _arcRadius * std::sin(theta), centre.y + _arcRadius * std::cos(theta) - _arcRadius};
        }

        const float p = std::clamp(_charProgresses[static_cast<size_t>(i)], 0.0f, 1.0f);
        const float e = _useCustomCurve ? _enterCurve.Evaluate(p) : engine::Evaluate(_standardEase, p);
        // The seed depends only on the character count and position, so the angle holds from frame
        // to frame and agrees between layers of equal length.
        const float chaos = Chaos(n + i, _randomAngleChaos);
        const engine::Quaternion start =
            settled * engine::Quaternion::Euler({_startRotation.x, _startRotation.y, _startRotation.z + chaos});
        // Unclamped because e may pass 1 with an overshooting curve. The position does the same:
        // starting 50 below, e = 1.3 puts the character 15 above its place.
        const engine::Quaternion rotation = engine::Quaternion::SlerpUnclamped(start, settled, e);
        const Vector3 position{place.x + offset.x * (1 - e), place.y + offset.y * (1 - e), centre.z + offset.z * (1 - e)};

        // Scaled and turned about the original centre, then moved. At e = 0 all four corners meet
        // in one point, which hides the character.
        for (int k = 0; k < 4; ++k) quad[k] = position + rotation * ((quad[k] - centre) * e);
        if (_useOpacityFade && static_cast<size_t>(character.vertexIndex) + 3 < info.colors.size()) {
            // The fade follows p, not e, so an overshoot does not affect it. Alpha is rounded down
            // to steps of 1/255, 0.5 becoming 127/255, and replaces the vertex's own alpha.
            const float alpha = std::floor(p * 255) / 255;
            for (size_t k = 0; k < 4; ++k) info.colors[static_cast<size_t>(character.vertexIndex) + k].a = alpha;
        }
    }
}

}  // namespace parlor
