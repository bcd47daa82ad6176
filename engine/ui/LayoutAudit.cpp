#include "engine/ui/LayoutAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderSystem.h"

namespace engine {

namespace {

// Rounding of glyph metrics and of layout: a label that misses by a pixel or two reads fine.
constexpr float kTextSlack = 2;
constexpr float kFrameSlack = 1;
// Anti-aliased edges and a glyph's side bearing: a touch is not a collision.
constexpr float kOverlapSlack = 4;

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

Rect Bounds(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect::MinMax(min, max);
}

bool IsUnder(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->Parent())
        if (object == &ancestor) return true;
    return false;
}

std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
}

// Where the text's lines sit inside its window rectangle (y down), from its alignment.
Rect InkRect(const Rect& box, Vector2 size, TextAlign align) {
    const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    const float x = box.x + (box.width - size.x) * 0.5f * static_cast<float>(column);
    const float y = box.y + (box.height - size.y) * 0.5f * static_cast<float>(row);
    return {x, y, size.x, size.y};
}

class Collector final : public UiRenderSystem::Visitor {
public:
    explicit Collector(Vector2 frame) : _frame(frame) {}

    void OnGraphic(Graphic& graphic, const UiRenderSystem::GraphicState& state) override {
        const float alpha = state.alpha * graphic.GetColor().a;
        const Rect bounds = Bounds(graphic.Rect().GetWorldCorners());
        if (graphic.RaycastTarget() && state.blocksRaycasts && bounds.x <= kFrameSlack && bounds.y <= kFrameSlack &&
            bounds.x + bounds.width >= _frame.x - kFrameSlack && bounds.y + bounds.height >= _frame.y - kFrameSlack)
            lastBlocker = graphics.size();
        graphics.push_back({&graphic, state, alpha, bounds});
    }

    struct Entry {
        Graphic* graphic;
        UiRenderSystem::GraphicState state;
        float alpha;
        Rect bounds;  // window pixels
    };
    std::vector<Entry> graphics;
    std::size_t lastBlocker = 0;

    // Whether a shown graphic drawn after index `after` covers all of `area` (a label's box is
    // no cover: only its lines are drawn).
    bool Hides(const Rect& area, std::size_t after) const {
        for (std::size_t i = after + 1; i < graphics.size(); ++i) {
            const Entry& e = graphics[i];
            if (e.alpha < 0.5f || (e.state.clipped && e.state.clip.Intersect(e.bounds).width < 1)) continue;
            if (dynamic_cast<const Text*>(e.graphic)) continue;
            if (e.bounds.x <= area.x + kFrameSlack && e.bounds.y <= area.y + kFrameSlack &&
                e.bounds.x + e.bounds.width >= area.x + area.width - kFrameSlack &&
                e.bounds.y + e.bounds.height >= area.y + area.height - kFrameSlack)
                return true;
        }
        return false;
    }

private:
    Vector2 _frame;
};

bool Shown(const Collector::Entry& entry) {
    if (entry.alpha <= 0.01f || entry.bounds.width < 1 || entry.bounds.height < 1) return false;
    if (entry.state.clipped && entry.state.clip.Intersect(entry.bounds).width < 1) return false;
    return true;
}

// The window rectangle the label's lines take.
Rect DrawnInk(const Collector::Entry& entry, const Text& text) {
    const Rect box = text.Rect().GetRect();
    const Vector2 size = ITextMeasurer::Current().Measure(text.GetText(), text.DrawnFontSize(), text.Wrap() ? box.width : 0, text.Bold());
    const float scaleX = box.width > 0 ? entry.bounds.width / box.width : 1, scaleY = box.height > 0 ? entry.bounds.height / box.height : 1;
    return InkRect(entry.bounds, {size.x * scaleX, size.y * scaleY}, text.Alignment());
}

// The nearest image at or above the label: what it is written on.
const GameObject* Backing(const Text& text) {
    for (const GameObject* o = text.GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Image>()) return o;
    return nullptr;
}

// A label written on a control's own face whose lines run into a picture of the same control (an
// icon, a heart): the two read as one smudge. A label on a badge of its own (a count, "Free") sits
// over the icon by design, and one written wholly on a picture (a count on its bar) reads.
void CheckLabelClear(const Collector& collector, std::size_t textIndex, const Text& text, std::vector<LayoutAudit::Fault>& faults) {
    if (text.GetText().empty()) return;
    const Collector::Entry& entry = collector.graphics[textIndex];
    const Selectable* control = nullptr;
    for (const GameObject* o = &text.GetGameObject(); o && !control; o = o->Parent()) control = o->GetComponent<Selectable>();
    if (!control || Backing(text) != &control->GetGameObject()) return;
    const Rect ink = DrawnInk(entry, text);
    for (const Collector::Entry& other : collector.graphics) {
        const auto* picture = dynamic_cast<const Image*>(other.graphic);
        if (!picture || other.alpha < 0.5f || !Shown(other)) continue;
        const GameObject& object = picture->GetGameObject();
        if (&object == &control->GetGameObject() || !IsUnder(&object, control->GetGameObject()) || IsUnder(&text.GetGameObject(), object))
            continue;
        const Rect overlap = ink.Intersect(other.bounds);
        // Written wholly on the picture (a count on its bar, a word on its plate) it reads.
        const bool inside = overlap.width >= ink.width - kOverlapSlack && overlap.height >= ink.height - kOverlapSlack;
        if (overlap.width > kOverlapSlack && overlap.height > kOverlapSlack && !inside)
            faults.push_back({"text", PathOf(text.GetGameObject()), "\"" + text.GetText() + "\" runs into " + PathOf(object)});
    }
}

// A label drawn over the lines of another shown label ("Coming Soon" over a tab's name): neither
// reads. Labels under a modal's dimmer or wholly under a panel drawn over them are not shown.
void CheckLabelsApart(const Collector& collector, std::size_t textIndex, const Text& text, std::vector<LayoutAudit::Fault>& faults) {
    const Collector::Entry& entry = collector.graphics[textIndex];
    if (text.GetText().empty() || entry.alpha < 0.5f || textIndex < collector.lastBlocker) return;
    const Rect ink = DrawnInk(entry, text);
    for (std::size_t i = collector.lastBlocker; i < textIndex; ++i) {
        const Collector::Entry& other = collector.graphics[i];
        const auto* below = dynamic_cast<const Text*>(other.graphic);
        if (!below || below->GetText().empty() || other.alpha < 0.5f || !Shown(other)) continue;
        const Rect underInk = DrawnInk(other, *below);
        const Rect overlap = ink.Intersect(underInk);
        if (overlap.width <= kOverlapSlack || overlap.height <= kOverlapSlack || collector.Hides(underInk, i)) continue;
        faults.push_back({"text", PathOf(text.GetGameObject()),
                          "\"" + text.GetText() + "\" is drawn over \"" + below->GetText() + "\" (" + PathOf(below->GetGameObject()) + ")"});
    }
}

void CheckText(const Collector::Entry& entry, const Text& text, Vector2 frame, std::vector<LayoutAudit::Fault>& faults) {
    if (text.GetText().empty()) return;
    const RectTransform& rect = text.Rect();
    const Rect box = rect.GetRect();
    const float fontSize = text.DrawnFontSize();
    const Vector2 size = ITextMeasurer::Current().Measure(text.GetText(), fontSize, text.Wrap() ? box.width : 0, text.Bold());
    const std::string quoted = "\"" + text.GetText() + "\"";
    if (size.x > box.width + kTextSlack || size.y > box.height + kTextSlack) {
        faults.push_back({"text", PathOf(text.GetGameObject()),
                          quoted + " needs " + Number(size.x) + "x" + Number(size.y) + " in a box of " + Number(box.width) + "x" +
                              Number(box.height)});
        return;
    }
    // The lines themselves must stay on the frame (a clipped label is cut on purpose).
    if (entry.state.clipped) return;
    const Rect shown = DrawnInk(entry, text);
    // Wholly off the frame (a button waiting below the screen to slide in), it is not shown.
    const Rect onFrame = shown.Intersect({0, 0, frame.x, frame.y});
    if (onFrame.width < 1 || onFrame.height < 1) return;
    if (shown.x < -kFrameSlack || shown.y < -kFrameSlack || shown.x + shown.width > frame.x + kFrameSlack ||
        shown.y + shown.height > frame.y + kFrameSlack)
        faults.push_back({"text", PathOf(text.GetGameObject()), quoted + " runs off the frame"});
}

}  // namespace

std::vector<LayoutAudit::Fault> LayoutAudit::Check(Engine& engine, Vector2 frame) {
    std::vector<Fault> faults;
    Collector collector(frame);
    UiRenderSystem::Walk(engine, collector);

    std::vector<const GameObject*> seenControls;
    for (std::size_t i = 0; i < collector.graphics.size(); ++i) {
        const Collector::Entry& entry = collector.graphics[i];
        if (!Shown(entry)) continue;
        if (auto* text = dynamic_cast<const Text*>(entry.graphic)) {
            CheckText(entry, *text, frame, faults);
            CheckLabelClear(collector, i, *text, faults);
            CheckLabelsApart(collector, i, *text, faults);
        }

        // A control is looked at through its first shown graphic, unless a modal lies over it.
        if (i < collector.lastBlocker || !entry.state.interactable || !entry.state.blocksRaycasts) continue;
        const Selectable* control = nullptr;
        for (const GameObject* o = &entry.graphic->GetGameObject(); o && !control; o = o->Parent())
            control = o->GetComponent<Selectable>();
        if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
        const GameObject& owner = control->GetGameObject();
        if (std::find(seenControls.begin(), seenControls.end(), &owner) != seenControls.end()) continue;
        seenControls.push_back(&owner);

        const auto* ownerRect = dynamic_cast<const RectTransform*>(&owner.GetTransform());
        const Rect area = ownerRect ? Bounds(ownerRect->GetWorldCorners()) : entry.bounds;
        const Vector2 centre = area.Center();
        if (entry.state.clipped && !entry.state.clip.Contains(centre)) continue;
        // A frame-wide control is a pop-up's backdrop: its panel stands on it by design.
        if (area.width >= frame.x - kFrameSlack && area.height >= frame.y - kFrameSlack) continue;
        if (centre.x < 0 || centre.y < 0 || centre.x > frame.x || centre.y > frame.y) continue;
        EventSystem* events = EventSystem::Current();
        if (!events) continue;
        const std::vector<RaycastResult> hits = events->RaycastAll(centre);
        const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
        if (IsUnder(top, owner)) continue;
        // Wholly under something drawn over it (a tab's page over the grid), it is not shown.
        if (collector.Hides(area, i)) continue;
        faults.push_back({"button", PathOf(owner), "its centre is taken by " + (top ? PathOf(*top) : std::string("nothing"))});
    }
    return faults;
}

std::string LayoutAudit::Describe(const Fault& fault) { return fault.what + " " + fault.path + ": " + fault.detail; }

}  // namespace engine
