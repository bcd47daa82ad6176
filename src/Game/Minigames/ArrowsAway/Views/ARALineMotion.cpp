/*
 * Moves an arrow line by rewriting its renderer's points and shifting the head sprite once a
 * frame, while the line's own transform stays put. The motions work on a list of points with the
 * head at index 0 and the tail last, of which the renderer draws a leading part; Grow alone runs
 * tail first. Each cell crawled drops the tail point from the drawn part until two are left, and
 * the way back puts them in again. Return retraces a Bump, so it needs the same target and the
 * list Bump gave back. The line is held by reference across the waits and must outlive the motion.
 */
#include "Game/Minigames/ArrowsAway/Views/ARALineMotion.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::arrowsaway {

namespace {

using engine::Vector3;

// The zero vector without an arrow, so a motion then has no direction to carry the head in.
Vector3 HeadDirection(const ARALineWidget& line) {
    const auto& arrow = line.Arrow();
    return arrow ? Vector3{static_cast<float>(arrow->Direction.x), static_cast<float>(arrow->Direction.y), 0} : Vector3{};
}

float Sign(float value) { return static_cast<float>((value > 0) - (value < 0)); }

int PointCount(const ARALineWidget& line) {
    const engine::LineRenderer* renderer = line.Line();
    return renderer ? static_cast<int>(renderer->Points().size()) : 0;
}

// Replaces one drawn point by copying the whole list and setting it again. An index outside the
// drawn points is ignored, since the renderer may show fewer points than the motion's own list
// holds.
void SetPoint(ARALineWidget& line, int index, Vector3 point) {
    engine::LineRenderer* renderer = line.Line();
    if (!renderer || index < 0 || index >= PointCount(line)) return;
    std::vector<engine::Vector2> points = renderer->Points();
    points[static_cast<std::size_t>(index)] = point.XY();
    renderer->SetPoints(std::move(points));
}

// The first `count` points of `pos`.
void SetPoints(ARALineWidget& line, const ARALineMotion::Points& pos, std::size_t count) {
    engine::LineRenderer* renderer = line.Line();
    if (!renderer) return;
    std::vector<engine::Vector2> points;
    for (std::size_t i = 0; i < std::min(count, pos.size()); ++i) points.push_back(pos[i].XY());
    renderer->SetPoints(std::move(points));
}

void MoveHead(ARALineWidget& line, Vector3 step) {
    if (engine::SpriteRenderer* head = line.Head()) {
        engine::Transform& transform = head->GetGameObject().GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + step);
    }
}

void ShowHead(ARALineWidget& line, bool shown) {
    if (engine::SpriteRenderer* head = line.Head()) head->GetGameObject().SetActive(shown);
}

float Fraction(int i, int framesPerOneCell) { return static_cast<float>(i) / static_cast<float>(framesPerOneCell); }

}  // namespace

// Callers feed the result back in as the next startingValue, so the cuts add up: from 3 frames a
// cell, length 10 gives 2 and length 11 already gives 1, where the lower bound holds it.
int ARALineMotion::TryIncreaseFramesPerCell(int startingValue, int length) {
    const int delta = length < 10 ? 0 : length < 25 ? -1 : length < 35 ? -2 : length < 40 ? -3 : -4;
    return std::max(1, std::min(startingValue, startingValue + delta));
}

int ARALineMotion::GetStepsCount(const ARALineWidget& line, Vector2Int target) {
    const auto& arrow = line.Arrow();
    if (!arrow) return 0;
    return std::abs(target.x - arrow->Position.x) + std::abs(target.y - arrow->Position.y);
}

// Draws the line from tail to head, keeping the head sprite hidden until the last cell is reached.
// It leaves the renderer's points tail first, which is why Launch and Bump set them afresh before
// they move anything.
engine::Task<void> ARALineMotion::Grow(ARALineWidget& line) {
    line.GetGameObject().SetActive(true);
    ShowHead(line, false);
    Points pos = line.GeneratePositions();
    std::reverse(pos.begin(), pos.end());
    int f = 3;
    SetPoints(line, pos, 1);
    for (std::size_t i = 1; i < pos.size(); ++i) {
        const Vector3 target = pos[i];
        // The new point starts on top of the previous one, so adding it shows no jump; it then
        // slides to its target. The list gets the real target back after the slide, because the
        // next point starts from there.
        pos[i] = pos[i - 1];
        SetPoints(line, pos, i + 1);
        for (int j = 1; j <= f; ++j) {
            SetPoint(line, static_cast<int>(i), pos[i - 1] + (target - pos[i - 1]) * Fraction(j, f));
            co_await engine::NextFrame();
        }
        f = TryIncreaseFramesPerCell(f, static_cast<int>(i));
        pos[i] = target;
    }
    ShowHead(line, true);
}

// Moves head and tail by part of a cell without dropping a point: framesPerOneCell sets the speed
// and framesLeft how many of those frames are not played. With 6 and 3 the line covers 3/6, half a
// cell; with 3 and 2 it covers 1/3.
engine::Task<void> ARALineMotion::LineMinorMove(ARALineWidget& line, Points& pos, int framesPerOneCell, int framesLeft, bool isRewind) {
    const int c = PointCount(line);
    if (c < 2) co_return;
    const std::size_t last = static_cast<std::size_t>(c - 1);
    const Vector3 toward = pos[last - 1] - pos[last];
    // Only the sign of the tail's last segment is used, as that segment may be longer than a cell
    // or already partly covered. The tail stops before the next corner, so a rewind still reads
    // the same direction and negates it.
    Vector3 h = HeadDirection(line), t{Sign(toward.x), Sign(toward.y), 0};
    if (isRewind) {
        h = -h;
        t = -t;
    }
    const int frames = framesPerOneCell - framesLeft;
    for (int i = 1; i <= frames; ++i) {
        SetPoint(line, 0, pos[0] + h * Fraction(i, framesPerOneCell));
        SetPoint(line, c - 1, pos[last] + t * Fraction(i, framesPerOneCell));
        MoveHead(line, h / static_cast<float>(framesPerOneCell));
        co_await engine::NextFrame();
    }
    // The list takes over the part of a cell just covered, so that the next motion starts where
    // this one stopped.
    pos[0] += h * Fraction(frames, framesPerOneCell);
    pos[last] += t * Fraction(frames, framesPerOneCell);
}

// Needs more than two drawn points, which the callers' loops check. The tail covers its whole last
// segment while the head gains one cell, so the line keeps its length as its corners disappear.
engine::Task<void> ARALineMotion::SnakeCell(ARALineWidget& line, Points& pos, int framesPerOneCell, bool storeTail) {
    const Vector3 h = HeadDirection(line);
    const int c = PointCount(line);
    const std::size_t last = static_cast<std::size_t>(c - 1);
    const Vector3 t = pos[last - 1] - pos[last];
    for (int i = 1; i <= framesPerOneCell; ++i) {
        SetPoint(line, 0, pos[0] + h * Fraction(i, framesPerOneCell));
        SetPoint(line, c - 1, pos[last] + t * Fraction(i, framesPerOneCell));
        MoveHead(line, h / static_cast<float>(framesPerOneCell));
        co_await engine::NextFrame();
    }
    pos[0] += h;
    if (storeTail) pos[last] += t;
    // The tail has reached the next corner.
    SetPoints(line, pos, last);
}

// Crawls while corners are left and goes straight for the remaining steps: a line of 4 points with
// 5 steps crawls 2 cells, then moves 3 as a two-point line. The returned path length counts both
// parts.
engine::Task<int> ARALineMotion::MoveLine(ARALineWidget& line, int steps, Points& pos, int framesPerOneCell, int pathLength) {
    int f = framesPerOneCell;
    for (; PointCount(line) > 2 && steps >= 1; --steps) {
        co_await SnakeCell(line, pos, f, true);
        f = TryIncreaseFramesPerCell(f, ++pathLength);
    }
    if (steps >= 1) pathLength = co_await MoveStraightLine(line, steps, pos, f, pathLength);
    co_return pathLength;
}

// Crawls until two points are left, however many cells that takes: 5 points need 3. The path
// length is returned so that the straight flight keeps the count that governs its speed.
engine::Task<int> ARALineMotion::MakeLineStraight(ARALineWidget& line, Points& pos, int framesPerOneCell, int pathLength) {
    int f = framesPerOneCell;
    while (PointCount(line) > 2) {
        co_await SnakeCell(line, pos, f, false);
        f = TryIncreaseFramesPerCell(f, ++pathLength);
    }
    co_return pathLength;
}

engine::Task<void> ARALineMotion::StraightCell(ARALineWidget& line, Points& pos, Vector3 direction, int framesPerOneCell) {
    for (int i = 1; i <= framesPerOneCell; ++i) {
        SetPoint(line, 0, pos[0] + direction * Fraction(i, framesPerOneCell));
        SetPoint(line, 1, pos[1] + direction * Fraction(i, framesPerOneCell));
        MoveHead(line, direction / static_cast<float>(framesPerOneCell));
        co_await engine::NextFrame();
    }
    pos[0] += direction;
    pos[1] += direction;
}

engine::Task<int> ARALineMotion::MoveStraightLine(ARALineWidget& line, int steps, Points& pos, int framesPerOneCell, int pathLength) {
    // StraightCell reads and writes the first two entries, so a shorter list is left unmoved.
    if (pos.size() < 2) co_return pathLength;
    int f = framesPerOneCell;
    for (; steps >= 1; --steps) {
        co_await StraightCell(line, pos, HeadDirection(line), f);
        f = TryIncreaseFramesPerCell(f, ++pathLength);
    }
    co_return pathLength;
}

engine::Task<void> ARALineMotion::Launch(ARALineWidget& line) {
    Points pos = line.GeneratePositions();
    SetPoints(line, pos, pos.size());
    const int pathLength = co_await MakeLineStraight(line, pos, ARALineWidget::LaunchFramesPerOneCell, 0);
    // Measured from the line's transform, which has not moved, so this is the way from the resting
    // head cell to the edge. The drawn tail is now point 1, the cell next to the head's; with that
    // cell behind the head, the extra step brings the tail to the edge too.
    const int distance = line.CalculateDistanceToScreenEdge(false);
    co_await MoveStraightLine(line, distance + 1, pos, ARALineWidget::LaunchFramesPerOneCell, pathLength);
}

// Goes all the free cells up to the target and then a little into it: with the target 4 cells
// away, 3 whole cells and a third of the next. A target one cell away leaves no run-up, so the
// line makes a slower half-cell nudge instead. The list returned holds the line's position at
// impact.
engine::Task<ARALineMotion::Points> ARALineMotion::Bump(ARALineWidget& line, Vector2Int target) {
    const int k = GetStepsCount(line, target);
    Points pos = line.GeneratePositions();
    SetPoints(line, pos, pos.size());
    if (k == 1) {
        co_await LineMinorMove(line, pos, 6, 3, false);
    } else if (k >= 2) {
        co_await MoveLine(line, k - 1, pos, 3, 0);
        co_await LineMinorMove(line, pos, 3, 2, false);
    }
    co_return pos;
}

engine::Task<void> ARALineMotion::ReverseMoveStraightLine(ARALineWidget& line, int steps, Points& pos, int framesPerOneCell) {
    if (pos.size() < 2) co_return;
    for (; steps >= 1; --steps) co_await StraightCell(line, pos, -HeadDirection(line), framesPerOneCell);
}

// Undoes totalSteps whole cells in the opposite order of MoveLine, the straight ones first. For 4
// points and 5 steps that is 5 - 4 + 2 = 3 straight cells, then 2 that each bring a point back;
// for 5 points and 2 steps the straight part is clamped to 0.
engine::Task<void> ARALineMotion::ReverseMoveLine(ARALineWidget& line, int totalSteps, Points& currentPos, const Points& initialPos,
                                                  int framesPerOneCell) {
    const Vector3 r = -HeadDirection(line);
    // The forward move went straight once the tail had passed every corner.
    const int straightSteps = std::max(0, totalSteps - static_cast<int>(initialPos.size()) + 2);
    co_await ReverseMoveStraightLine(line, straightSteps, currentPos, framesPerOneCell);
    // One round for each point the forward crawl dropped. The size check covers the write to
    // currentPos[n] below.
    while (PointCount(line) < static_cast<int>(initialPos.size()) && currentPos.size() >= initialPos.size()) {
        const std::size_t n = static_cast<std::size_t>(PointCount(line));
        const Vector3 start = currentPos[n - 1];
        // The returning point starts on the current tail and slides out to its resting place while
        // the head backs up one cell.
        currentPos[n] = start;
        SetPoints(line, currentPos, n + 1);
        for (int i = 1; i <= framesPerOneCell; ++i) {
            SetPoint(line, 0, currentPos[0] + r * Fraction(i, framesPerOneCell));
            SetPoint(line, static_cast<int>(n), start + (initialPos[n] - start) * Fraction(i, framesPerOneCell));
            MoveHead(line, r / static_cast<float>(framesPerOneCell));
            co_await engine::NextFrame();
        }
        currentPos[0] += r;
        currentPos[n] = initialPos[n];
    }
}

engine::Task<void> ARALineMotion::Return(ARALineWidget& line, Vector2Int target, Points currentPos) {
    const int f = 3;
    const Points initialPos = line.GeneratePositions();
    const int k = GetStepsCount(line, target);
    // The frame counts must match those in Bump, or the partial cell taken back would differ from
    // the one that was added.
    if (k == 1) co_await LineMinorMove(line, currentPos, 6, 3, true);
    else co_await LineMinorMove(line, currentPos, 3, 2, true);
    co_await ReverseMoveLine(line, k - 1, currentPos, initialPos, f);
    // The head was moved by summed fractions of a cell, so it is put exactly on its origin, and
    // the points on the resting shape, to keep rounding from building up over repeated bumps.
    if (engine::SpriteRenderer* head = line.Head()) head->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
    SetPoints(line, initialPos, initialPos.size());
}

}  // namespace parlor::arrowsaway
