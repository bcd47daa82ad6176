/*
 * Turns a string into one four-vertex quad per character, lets listeners alter the quads, and
 * draws the result. Populate starts with ForceMeshUpdate, which has BuildMesh fill _laidOut,
 * copies that to _mesh and passes the copy to the listeners. BuildMesh gets character positions
 * from one of two helpers that return the same Lines form, so its alignment code does not depend
 * on which one ran. Populate then compares the two meshes to choose between the plain Text path
 * and one draw item per visible character.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextService.h"
#include "engine/text/Utf8Split.h"
#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {


bool IsBlank(char32_t cp) { return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r'; }

// A character's pen box on its line: x from the line start, the advance, and the line.
struct Placed {
    float x = 0;
    float advance = 0;
    int line = 0;
};

struct Lines {
    std::vector<Placed> placed;  // one per segment
    std::vector<float> widths;   // without trailing blanks
    float lineHeight = 0;
};

// Pairs segments with glyphs in order: each segment other than "\n" and "\r" takes the next glyph,
// so the layout must hold one glyph per such character. For "ab\ncd", five segments share four
// glyphs.
Lines LayOutWithService(const TextService& service, const std::vector<Utf8Char>& segments, std::string_view text,
                        float size, float wrapWidth, bool bold) {
    TextLayout layout = service.Layout(text, size, wrapWidth, bold);
    Lines lines;
    lines.lineHeight = layout.lineHeight;
    for (const auto& line : layout.lines) lines.widths.push_back(line.width);
    // A space that wrapping dropped between two lines belongs to neither: keep it on the earlier one.
    std::vector<int> lineOf(layout.glyphs.size(), -1);
    for (size_t li = 0; li < layout.lines.size(); ++li)
        for (size_t g = layout.lines[li].first; g < layout.lines[li].end; ++g) lineOf[g] = static_cast<int>(li);
    size_t g = 0;
    int currentLine = 0;
    float pen = 0;
    for (const Utf8Char& segment : segments) {
        Placed p;
        // A segment without a glyph still gets a zero-width box at the pen, because BuildMesh
        // indexes placed by segment.
        if (segment.codepoint == '\n' || segment.codepoint == '\r' || g >= layout.glyphs.size()) {
            p = {pen, 0, currentLine};
            if (segment.codepoint == '\n') ++currentLine, pen = 0;
        } else {
            const auto& glyph = layout.glyphs[g];
            if (lineOf[g] >= 0) currentLine = lineOf[g];
            p = {glyph.x, glyph.glyph ? glyph.glyph->advance : 0, currentLine};
            pen = p.x + p.advance;
            ++g;
        }
        lines.placed.push_back(p);
    }
    return lines;
}

Lines LayOutWithMeasurer(const ITextMeasurer& measurer, const std::vector<Utf8Char>& segments, float size, bool bold) {
    Lines lines;
    // Bars around a character keep measurers that drop edge spaces honest.
    float bars = measurer.Measure("||", size, 0, bold).x;
    lines.lineHeight = measurer.Measure("|", size, 0, bold).y;
    lines.widths.push_back(0);
    float pen = 0;
    int line = 0;
    for (const Utf8Char& segment : segments) {
        Placed p{pen, 0, line};
        if (segment.codepoint == '\n') {
            ++line, pen = 0;
            lines.widths.push_back(0);
        } else if (segment.codepoint != '\r') {
            // The bars' own width is taken off again: if "||" measures 8 and "|a|" measures 20,
            // the advance is 12. A tab is as wide as a space.
            std::string probe = "|";
            probe += segment.codepoint == '\t' ? std::string_view(" ") : segment.bytes;
            probe += "|";
            p.advance = std::max(0.0f, measurer.Measure(probe, size, 0, bold).x - bars);
            pen += p.advance;
            // Blanks move the pen but do not widen the line, so trailing ones do not shift centred
            // or right-aligned text.
            if (!IsBlank(segment.codepoint)) lines.widths.back() = std::max(lines.widths.back(), p.x + p.advance);
        }
        lines.placed.push_back(p);
    }
    return lines;
}

}  // namespace

void RichText::ForceMeshUpdate() const {
    BuildMesh();
    // Listeners get a copy, so _laidOut stays untouched as the reference for Populate. Empty text
    // gives them an empty mesh.
    _mesh = _laidOut;
    _preRender.Emit(_mesh);
}

void RichText::BuildMesh() const {
    _laidOut = {};
    const std::string& text = GetText();
    if (text.empty()) return;
    const engine::Rect rect = Rect().GetRect();
    const float size = FontSize();
    const std::vector<Utf8Char> segments = SplitUtf8(text);
    const ITextMeasurer& measurer = ITextMeasurer::Current();
    const auto* service = dynamic_cast<const TextService*>(&measurer);
    Lines lines = service ? LayOutWithService(*service, segments, text, size, Wrap() ? rect.width : 0, Bold())
                          : LayOutWithMeasurer(measurer, segments, size, Bold());

    // The renderer's placement of a text block, in local space (y up).
    int column = static_cast<int>(Alignment()) % 3, row = static_cast<int>(Alignment()) / 3;
    float blockHeight = lines.lineHeight * static_cast<float>(lines.widths.size());
    float top = rect.y + rect.height;
    // With the rect from y 0 to 100 and a block 40 high, blockTop is 100 for row 0, 70 for row 1
    // and 40 for row 2.
    float blockTop = row == 0 ? top : row == 1 ? top - (rect.height - blockHeight) / 2 : rect.y + blockHeight;

    for (size_t i = 0; i < segments.size(); ++i) {
        const Placed& p = lines.placed[i];
        float width = lines.widths[std::min(static_cast<size_t>(p.line), lines.widths.size() - 1)];
        float lineX = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - width) / 2 : rect.x + rect.width - width;
        float left = lineX + p.x, right = left + p.advance;
        float lineTop = blockTop - static_cast<float>(p.line) * lines.lineHeight, bottom = lineTop - lines.lineHeight;
        TextMeshInfo::Character c;
        c.utf8 = std::string(segments[i].bytes);
        c.isVisible = !IsBlank(segments[i].codepoint);
        c.vertexIndex = static_cast<int>(_laidOut.vertices.size());
        c.line = p.line;
        _laidOut.characterInfo.push_back(std::move(c));
        // Corners run bottom-left, top-left, top-right, bottom-right. Populate depends on this
        // order: 0 to 2 is the diagonal, 0 to 3 the width and 0 to 1 the height.
        for (Vector3 v : {Vector3{left, bottom, 0}, Vector3{left, lineTop, 0}, Vector3{right, lineTop, 0}, Vector3{right, bottom, 0}}) {
            _laidOut.vertices.push_back(v);
            _laidOut.colors.push_back(Color::White());
        }
    }
}

void RichText::Populate(DrawList& list, float alpha) const {
    ForceMeshUpdate();
    // Only vertices and colours are compared, so a listener that changes nothing but isVisible or
    // utf8 still gets the plain path.
    if (_mesh.vertices == _laidOut.vertices && _mesh.colors == _laidOut.colors) {
        Text::Populate(list, alpha);
        return;
    }
    const RectTransform& rect = Rect();
    const Color tint = GetColor();
    const float pixelsPerUnit = std::fabs(rect.LossyScale().y);
    for (const auto& c : _mesh.characterInfo) {
        if (!c.isVisible) continue;
        size_t v = static_cast<size_t>(c.vertexIndex);
        // Listeners hold the mesh by mutable reference and may resize its vertices, so both meshes
        // are checked.
        if (v + 3 >= _mesh.vertices.size() || v + 3 >= _laidOut.vertices.size()) continue;
        Vector2 now[4], rest[4];
        Color vertexColor{0, 0, 0, 0};
        for (size_t k = 0; k < 4; ++k) {
            now[k] = rect.TransformPoint(_mesh.vertices[v + k]).XY();
            rest[k] = rect.TransformPoint(_laidOut.vertices[v + k]).XY();
            vertexColor = vertexColor + _mesh.colors[v + k] * 0.25f;
        }
        float restDiagonal = (rest[2] - rest[0]).Length();
        if (restDiagonal <= 0) continue;
        // One uniform scale stands for any change of the quad's size: 30 by 40 has diagonal 50,
        // and stretched to 60 by 80 it has 100, giving 2.
        float scale = (now[2] - now[0]).Length() / restDiagonal;
        if (scale < 0.01f) continue;
        DrawItem item;
        item.kind = DrawKind::Text;
        item.color = {tint.r * vertexColor.r, tint.g * vertexColor.g, tint.b * vertexColor.b, tint.a * vertexColor.a * alpha};
        if (item.color.a <= 0) continue;
        Vector2 centre = (now[0] + now[1] + now[2] + now[3]) * 0.25f;
        // The size comes from the rest quad times scale and the place from the moved corners'
        // centre, so the box stays upright even when the corners were turned.
        float halfWidth = (rest[3] - rest[0]).Length() * scale * 0.5f, halfHeight = (rest[1] - rest[0]).Length() * scale * 0.5f;
        // Window pixels, y down: the bottom edge has the larger y.
        item.corners[0] = {centre.x - halfWidth, centre.y + halfHeight};
        item.corners[1] = {centre.x - halfWidth, centre.y - halfHeight};
        item.corners[2] = {centre.x + halfWidth, centre.y - halfHeight};
        item.corners[3] = {centre.x + halfWidth, centre.y + halfHeight};
        item.text = c.utf8;
        item.fontSize = FontSize() * pixelsPerUnit * scale;
        item.align = TextAlign::MiddleCenter;
        item.wrap = false;
        item.bold = Bold();
        list.Add(std::move(item));
    }
}

}  // namespace engine
