/*
 * Turns finger positions in world space into movement of a block on a cell grid, along with the
 * blocks joined to it. Grab takes the layout's drag lock and records a reference: the start cells,
 * the block's start position and the finger's start position. Each Drag measures from that
 * reference, limits the offset by collisions and either places the block at once or, with
 * smoothing on, sets a target that Step springs toward. Rebase moves the whole reference forward
 * as full cells are crossed, so its parts must change together. Release, a finished slide, spent
 * capacity or time-up then commits whole cells through a move command.
 */
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcDragCore.h"

#include <algorithm>
#include <cmath>

#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DeselectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/MoveBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SelectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragBlockView.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragFeedback.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/ICtcDragLayout.h"

namespace parlor::capturecat {
namespace {

using engine::Vector2;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }
// Rounds outward, so 0.2 gives 1 and -0.2 gives -1, while 0 stays 0.
std::int32_t AwayFromZero(float v) { return static_cast<std::int32_t>(v >= 0 ? std::ceil(v) : std::floor(v)); }
Vector2Int Add(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
bool IsZero(Vector2Int v) { return v.x == 0 && v.y == 0; }
Vector2 Scaled(Vector2Int v, float s) { return {static_cast<float>(v.x) * s, static_cast<float>(v.y) * s}; }

// A refused command is part of the gesture's normal flow: the drag goes on without it.
template <class TCommand>
bool TryExecute(TCommand& command) {
    if (!command.CanExecute()) return false;
    command.Execute();
    return true;
}

// Critically damped spring toward target, without a speed limit.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float dt) {
    // Keeps the division on the following line finite when the tuning asks for a smooth time of
    // zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = current - target;
    const Vector2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    Vector2 output = target + (change + temp) * decay;
    const Vector2 toTarget = target - current;
    const Vector2 toOutput = output - target;
    // The dot product is positive once output lies beyond target as seen from current. Output is
    // then pinned to the target, which also makes the velocity zero.
    if (toTarget.x * toOutput.x + toTarget.y * toOutput.y > 0) {  // no overshoot
        output = target;
        velocity = (output - target) / std::max(dt, 1e-6f);
    }
    return output;
}

}  // namespace

CtcDragCore::CtcDragCore(ICtcDragBlockView& view, CtcDragTuning tuning) : _view(&view), _tuning(tuning) {}

// Gives null both for a missing model and for one that is no longer live, so callers need a single
// check.
std::shared_ptr<CtcBlockModel> CtcDragCore::LiveModel() const {
    auto model = _view->DragModel();
    return IsLive(model) ? model : nullptr;
}

float CtcDragCore::CellSize() const { return _c.Layout ? _c.Layout->CellSize() : 1.0f; }

// Halfway between the lowest and highest corner cells. For columns 2 to 4 the span is 2, so the
// result lies one cell width from column 2, on column 3. Layout must be set, although CellSize has
// a fallback without it.
Vector2 CtcDragCore::CentreOf(const std::vector<Vector2Int>& cells) const {
    const auto [min, max] = CtcCellUtils::GetBounds(cells);
    return _c.Layout->CellToWorld(min) + Scaled(Vector2Int{max.x - min.x, max.y - min.y}, CellSize() * 0.5f);
}

// Rounds away from zero once the fractional part reaches the threshold, and does the same for both
// signs. With a threshold of 0.3, 1.4 gives 2 and 1.2 gives 1, while -1.4 gives -2 and -1.2 gives
// -1.
std::int32_t CtcDragCore::ApplySnapThreshold(float v, float threshold) {
    if (v >= 0) {
        const float f = v - std::floor(v);
        return static_cast<std::int32_t>(f >= threshold ? std::ceil(v) : std::floor(v));
    }
    const float f = std::fabs(v - std::ceil(v));
    return static_cast<std::int32_t>(f >= threshold ? std::floor(v) : std::ceil(v));
}

Vector2Int CtcDragCore::SnappedGridDelta(Vector2 offset) const {
    return {ApplySnapThreshold(offset.x / CellSize(), _tuning.SnapThreshold), ApplySnapThreshold(offset.y / CellSize(), _tuning.SnapThreshold)};
}

// Plain nearest-cell rounding that ignores SnapThreshold. In the default rounding mode exact
// halves go to the even number, so 0.5 gives 0 and 1.5 gives 2.
Vector2Int CtcDragCore::NearestGridDelta(Vector2 offset) const {
    return {static_cast<std::int32_t>(std::nearbyint(offset.x / CellSize())), static_cast<std::int32_t>(std::nearbyint(offset.y / CellSize()))};
}

// Counts a partly entered cell as a full one, so a drag of 0.1 cell is already tested against the
// neighbour it is entering. The axis lock is applied afterwards and works on whole cells.
Vector2Int CtcDragCore::MaxGridDelta(Vector2 offset) const {
    const Vector2Int raw{AwayFromZero(offset.x / CellSize()), AwayFromZero(offset.y / CellSize())};
    const auto model = _view->DragModel();
    return CtcBlockMovementCalculator::ApplyAxisLock(raw, model ? model->LockedAxis() : std::nullopt);
}

// Asks how far the rules let the block go from the reference, not from where it is drawn. A single
// block is tested from _startCells, but the group call receives only models, so their Cells must
// stay in step with the reference. Container, Calculator and the model must exist.
MovementResult CtcDragCore::Movement(Vector2Int delta) {
    const auto& board = *_c.Container->Board;
    if (IsCombinedDrag()) return _c.Calculator->CalculateGroupMovement(&_group, delta, board);
    return _c.Calculator->CalculateMovement(*_view->DragModel(), _startCells, delta, board);
}

// Finds the furthest offset the block may be drawn at for the wanted offset d and its
// outward-rounded cell delta g. Each axis is first tested alone, then an outside corner can narrow
// the result, and finally a blocked diagonal is blended in according to the drag angle.
Vector2 CtcDragCore::CollisionBoundaries(Vector2 d, Vector2Int g) {
    const float cell = CellSize();
    const float inset = _tuning.CollisionBoundaryInset;
    const MovementResult mx = Movement({g.x, 0});
    const MovementResult my = Movement({0, g.y});
    Vector2 bound = Scaled(Vector2Int{mx.ActualDelta.x, my.ActualDelta.y}, cell);
    if (inset > 0) {
        // A blocked axis may lean slightly into the obstacle. With a cell of 1 and an inset of
        // 0.1, a move to the right that stops after 2 cells gets a bound of 2.1.
        if (mx.WasBlocked) bound.x += cell * inset * (g.x < 0 ? -1.0f : 1.0f);
        if (my.WasBlocked) bound.y += cell * inset * (g.y < 0 ? -1.0f : 1.0f);
    }
    // With no room along one axis there is no diagonal to consider, so the straight bounds are
    // final.
    if (mx.ActualDelta.x == 0 || my.ActualDelta.y == 0) return bound;

    const Vector2Int diagonal{mx.ActualDelta.x, my.ActualDelta.y};
    const float ax = std::fabs(d.x), ay = std::fabs(d.y);
    const float major = std::max(ax, ay), minor = std::min(ax, ay);
    // Grows from 0 at the corner threshold to 1 at 45 degrees. With a threshold of 0.5, a drag of
    // 4 by 3 has a ratio of 0.75 and gives t = 0.5.
    const float t = major > 0 ? Clamp01((minor / major - CornerStopThreshold) / (1 - CornerStopThreshold)) : 0.0f;

    // Past an outside corner the minor axis holds and the major is damped toward 45 degrees.
    const Vector2Int corner{diagonal.x < 0 ? -1 : 1, diagonal.y < 0 ? -1 : 1};
    // Only the first diagonal step is probed here. In the 4 by 3 example the y bound becomes 0 and
    // the x bound is halved, so the block slows at the corner instead of cutting through it.
    if (Movement(corner).WasBlocked && major > 0) {
        if (ax > ay) {
            bound.y = 0;
            if (t > 0) bound.x *= 1 - t;
        } else {
            bound.x = 0;
            if (t > 0) bound.y *= 1 - t;
        }
    }

    float blend = 1.0f;
    // Lets nearly straight drags ignore the diagonal result. With a threshold of 0.4 and a ratio
    // of 0.2 the blend is 0.5. A threshold of zero or less turns the suppression off and keeps the
    // blend at 1.
    if (_tuning.DiagonalSuppressionThreshold > 0) blend = major <= 0 ? 0.0f : Clamp01(minor / major / _tuning.DiagonalSuppressionThreshold);
    if (blend <= 0 || major <= 0) return bound;
    const MovementResult diag = Movement(diagonal);
    if (!diag.WasBlocked) return bound;
    Vector2 reach = Scaled(diag.ActualDelta, cell);
    if (inset > 0) {
        reach.x += cell * inset * Sign(static_cast<float>(diagonal.x));
        reach.y += cell * inset * Sign(static_cast<float>(diagonal.y));
    }
    // The minor axis follows the diagonal reach by the blend alone, while the major axis is also
    // scaled by t and so keeps its straight bound until the drag nears 45 degrees.
    const float w = Clamp01(t * blend), bb = Clamp01(blend);
    if (ax > ay) {
        bound.y += bb * (reach.y - bound.y);
        bound.x += w * (reach.x - bound.x);
    } else {
        bound.x += bb * (reach.x - bound.x);
        bound.y += w * (reach.y - bound.y);
    }
    return bound;
}

// The allowed range on each axis runs from zero to the bound, whichever side the bound is on. A
// bound of -2.1 allows -2.1 to 0, so an offset of 0.5 becomes 0.
Vector2 CtcDragCore::ClampToBounds(Vector2 offset, Vector2 bound) const {
    return {std::clamp(offset.x, std::min(bound.x, 0.0f), std::max(bound.x, 0.0f)), std::clamp(offset.y, std::min(bound.y, 0.0f), std::max(bound.y, 0.0f))};
}

void CtcDragCore::Grab(Vector2 fingerWorld, float now) {
    auto model = _view->DragModel();
    if (!IsLive(model) || !_c.Container || _c.Container->IsLevelFailed()) return;
    // A slide still under way has to be committed first, because the code below overwrites the
    // reference it would be committed from.
    if (_isSliding) FinishSlide();
    // Without the lock nothing further is touched, so a refused grab leaves the other blocks and
    // the selection as they were.
    if (!_c.Layout || !_c.Layout->TryAcquireDragLock(*this)) return;
    _c.Layout->DeselectAllBlocksExcept(*this);
    // Runs before the cells and positions are recorded below, so that anything these slides change
    // is already part of the new reference.
    _c.Layout->FinalizeGroupSlides(*this, model->CombinedGroupId());
    TryExecute(SelectBlockCommandExtensions::GetSelectBlockCommand(*_c.Commands, model->Id));
    _view->SetSelectedLook(true);
    _view->NotifyBlockInteracted();

    _dragStartWorldPos = fingerWorld;
    _blockStartWorldPos = _view->DragPosition();
    _startCells = model->Cells;
    _grabCorner = CtcCellUtils::GetBounds(_startCells).first;
    _isDragging = false;
    _isPointerActive = true;
    _capturedCatIds.clear();
    _absorbedExcess = {};
    _smoothVelocity = {};
    // Step runs from the moment the finger is down, so the target must be the block's own position
    // until the first Drag sets another.
    _smoothTarget = _blockStartWorldPos;
    _effectiveFinger = fingerWorld;
    _xDisengaged = _yDisengaged = false;
    _isSliding = false;
    _lastDragTime = now;
    if (_c.Feedback) _c.Feedback->PlayGrabSound();
    SetUpCombinedDrag();
}

// Pays back the finger travel that Drag absorbed while the block was held by an obstacle. Moving
// the finger reference back lets the block drift toward the finger again once there is room; if it
// is still blocked, Drag absorbs the travel anew.
void CtcDragCore::CatchUp(float dt) {
    if (_tuning.CatchUpRate <= 0) return;
    // The exponential makes the pace independent of the event rate: at a rate of 10, a gap of 0.1
    // seconds returns about 63 percent of the excess.
    const float f = 1 - std::exp(-_tuning.CatchUpRate * dt);
    const auto step = [&](float& excess, float& reference, bool disengaged) {
        if (disengaged || excess == 0) return;
        // A tiny remainder is returned whole, since taking a share each time would never reach
        // exactly zero.
        const float s = std::fabs(excess) <= MinExcessThreshold ? excess : excess * f;
        reference -= s;
        excess -= s;
    };
    step(_absorbedExcess.x, _dragStartWorldPos.x, _xDisengaged);
    step(_absorbedExcess.y, _dragStartWorldPos.y, _yDisengaged);
}

// Decides for each axis whether the finger still steers the block. An axis that has let go keeps
// its last effective finger value, so the block stays put there until the finger comes back over
// it. Smoothing switches this off and follows the finger directly.
void CtcDragCore::UpdateAxisEngagement(Vector2 finger, Vector2 target) {
    if (_tuning.UseSmoothing) {
        _xDisengaged = _yDisengaged = false;
        _effectiveFinger = finger;
        return;
    }
    const auto [min, max] = CtcCellUtils::GetBounds(_startCells);
    const float limit = CellSize() * _tuning.DisengageExcessThreshold;
    const auto axis = [&](float fingerV, float centre, float extentCells, float blockRef, float& excess, float& reference, bool& disengaged,
                          float& effective) {
        const float half = CellSize() * extentCells * 0.5f;
        if (!disengaged) {
            // The axis lets go when the finger pushed past the limit on one side and has since
            // crossed to the far side of the block, for example hard right into a wall and then
            // out past the left edge.
            if ((excess > limit && fingerV < centre - half) || (excess < -limit && fingerV > centre + half)) disengaged = true;
        } else if (fingerV >= centre - half && fingerV <= centre + half) {
            disengaged = false;
            excess = 0;
            // Picks the block up again without a jump. With sensitivity 1, a block centre of 5, a
            // block start of 3 and the finger at 5.4, the reference becomes 3.4, and the offset is
            // again 2.
            reference = fingerV - (centre - blockRef) / _tuning.DragSensitivity;
        }
        if (!disengaged) effective = fingerV;
    };
    axis(finger.x, target.x, static_cast<float>(max.x - min.x + 1), _blockStartWorldPos.x, _absorbedExcess.x, _dragStartWorldPos.x, _xDisengaged,
         _effectiveFinger.x);
    axis(finger.y, target.y, static_cast<float>(max.y - min.y + 1), _blockStartWorldPos.y, _absorbedExcess.y, _dragStartWorldPos.y, _yDisengaged,
         _effectiveFinger.y);
}

void CtcDragCore::Drag(Vector2 fingerWorld, float now) {
    if (!_isPointerActive) return;
    auto model = LiveModel();
    if (!model) return;
    DropDeadPartners();
    _isDragging = true;
    // The payback must come before the offset is measured, because it moves the finger reference
    // that the offset is taken from.
    CatchUp(now - _lastDragTime);
    _lastDragTime = now;
    UpdateAxisEngagement(fingerWorld, _smoothTarget);

    Vector2 delta = _effectiveFinger - _dragStartWorldPos;
    if (const auto lock = model->LockedAxis()) {
        if (*lock == CtcOrientation::Horizontal) delta.y = 0;
        else delta.x = 0;
    }
    const Vector2 desired = delta * _tuning.DragSensitivity;
    const Vector2 bound = CollisionBoundaries(desired, MaxGridDelta(desired));
    Vector2 drawn = ClampToBounds(desired, bound);
    _smoothTarget = _blockStartWorldPos + drawn;

    // Absorbing the overshoot makes the block answer at once when the finger turns back. Dividing
    // by the sensitivity gives finger units: with sensitivity 2, a wanted 3 and a drawn 2 shift
    // the reference by 0.5, so the same finger position now asks for 2.
    const Vector2 excess = (desired - drawn) / _tuning.DragSensitivity;
    _dragStartWorldPos += excess;
    _absorbedExcess += excess;
    // With smoothing on, Step moves the block, rebases and captures; Drag only supplies the
    // target.
    if (_tuning.UseSmoothing) return;

    PlaceWithPartners(drawn);
    const Vector2Int w = Rebase(drawn);
    // Rebase has already moved the block's start by w cells, so the same cells must leave the
    // offset or captures would count them twice. A drawn offset of 1.3 cells becomes 0.3.
    if (!IsZero(w)) drawn -= Scaled(w, CellSize());
    ProcessCaptures(drawn);
}

void CtcDragCore::PlaceWithPartners(Vector2 offset) {
    _view->SetDragPosition(_blockStartWorldPos + offset);
    for (auto& partner : _partners) partner.View->SetDragPosition(partner.StartPosition + offset);
}

Vector2Int CtcDragCore::Rebase(Vector2 offset) {
    Vector2Int w{static_cast<std::int32_t>(std::trunc(offset.x / CellSize())), static_cast<std::int32_t>(std::trunc(offset.y / CellSize()))};
    if (IsZero(w)) return {};
    // Only a shift the rules allow is written: a blended diagonal may reach past what its
    // straight parts allow, and the models must never stand in a wall, a box or a block.
    const Vector2Int a = Movement(w).ActualDelta;
    if (a != w) {
        w = a;
        // A slide whose path turned out shorter is aimed at the last allowed cell; otherwise the
        // spring would keep pulling toward a place it cannot reach.
        if (_isSliding) {
            _smoothTarget = _blockStartWorldPos + Scaled(a, CellSize());
            _smoothVelocity = {};
        }
        if (IsZero(w)) return {};
    }
    auto model = _view->DragModel();
    for (std::size_t i = 0; i < _startCells.size(); ++i) {
        _startCells[i] = Add(_startCells[i], w);
        if (i < model->Cells.size()) model->Cells[i] = _startCells[i];
    }
    _blockStartWorldPos += Scaled(w, CellSize());
    // In finger units one cell is the cell size divided by the sensitivity, so the next wanted
    // offset shrinks by exactly w cells.
    _dragStartWorldPos += Scaled(w, CellSize() / _tuning.DragSensitivity);
    for (auto& partner : _partners) {
        auto partnerModel = partner.View->DragModel();
        if (!partnerModel) continue;
        for (std::size_t i = 0; i < partner.StartCells.size(); ++i) {
            partner.StartCells[i] = Add(partner.StartCells[i], w);
            if (i < partnerModel->Cells.size()) partnerModel->Cells[i] = partner.StartCells[i];
        }
        partner.StartPosition += Scaled(w, CellSize());
    }
    return w;
}

// Tests each cell at the place where it is drawn, not where the model has it, and captures a cat
// of the block's colour once the overlap passes the threshold. Returns whether the capacity ran
// out and whether the latest capture was the last cat.
std::pair<bool, bool> CtcDragCore::CollectCaptures(const std::shared_ptr<CtcBlockModel>& model, const std::vector<Vector2Int>& cells, Vector2 offset,
                                                   std::vector<CatCaptureData>& into) {
    bool ranOut = false, lastCat = false;
    const auto& board = *_c.Container->Board;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vector2 p = _c.Layout->CellToWorld(cells[i]) + offset;
        const Vector2Int cell = _c.Layout->WorldToCell(p);
        std::shared_ptr<CtcCatModel> cat;
        // The id set is shared by the leader and its partners, so one cat cannot be taken twice in
        // a gesture.
        if (!board.TryGetCatAt(cell, cat) || cat->Color != model->Color || _capturedCatIds.contains(cat->Id)) continue;
        const float overlap = CtcBlockMovementCalculator::CalculateOverlapPercentage(p, _c.Layout->CellToWorld(cell), CellSize());
        if (!_c.Calculator->ExceedsCaptureThreshold(overlap)) continue;
        auto& command = CaptureCatCommandExtensions::GetCaptureCatCommand(*_c.Commands, model->Id, cat->Id);
        if (!command.CanExecute()) continue;
        // The callback writes to locals by reference and both are read right below, so it has to
        // run before Execute returns.
        command.Execute([&](const CaptureCatCommand::Result& result, const CommandContext&) {
            lastCat = result.Status.IsLastCat;
            if (result.Status.BlockCapacityDepleted) ranOut = true;
        });
        _capturedCatIds.insert(cat->Id);
        into.push_back(CatCaptureData{cat, static_cast<std::int32_t>(i), lastCat, false, false});
        // With the capacity spent, the block's remaining cells must not take further cats.
        if (ranOut) break;
    }
    return {ranOut, lastCat};
}

void CtcDragCore::ProcessCaptures(Vector2 offset) {
    auto model = LiveModel();
    if (!model) return;
    _capturesBuffer.clear();
    const auto [leaderRanOut, leaderLast] = CollectCaptures(model, _startCells, offset, _capturesBuffer);
    if (!_capturesBuffer.empty()) {
        _view->NotifyCatsCaptured(std::vector<CatCaptureData>(_capturesBuffer.begin(), _capturesBuffer.end()));
        _view->UpdateCapacityFromModel(leaderLast);
    }
    bool partnerRanOut = false;
    if (IsCombinedDrag()) {
        for (auto& partner : _partners) {
            auto partnerModel = partner.View->DragModel();
            if (!IsLive(partnerModel)) continue;
            _peerCapturesBuffer.clear();
            const auto [ranOut, last] = CollectCaptures(partnerModel, partner.StartCells, offset, _peerCapturesBuffer);
            if (!_peerCapturesBuffer.empty()) {
                partner.View->NotifyCatsCaptured(std::vector<CatCaptureData>(_peerCapturesBuffer.begin(), _peerCapturesBuffer.end()));
                partner.View->UpdateCapacityFromModel(last);
            }
            partnerRanOut = partnerRanOut || ranOut;
        }
    }
    // Ending or splitting the drag waits until the loop is over, because both change the partner
    // list being walked. The leader running out takes priority, since it ends the whole gesture.
    if (leaderRanOut) ForcedEnd();
    else if (partnerRanOut) ContinueAfterPartnerRanOut();
}

// Settles the drawn position on whole cells and reports the drag. The partner list must still be
// filled here, so callers clear it only afterwards.
void CtcDragCore::Commit() {
    DropDeadPartners();
    auto model = _view->DragModel();
    if (!model) return;
    const Vector2Int g = SnappedGridDelta(_view->DragPosition() - _blockStartWorldPos);
    MoveFromReference(*model, Movement(g).ActualDelta);
    for (auto& partner : _partners) partner.View->SyncPositionFromModel();
    Report(CtcCellUtils::GetBounds(model->Cells).first);
}

// Builds the destination from the reference cells plus the delta, leaving the model to the
// command.
void CtcDragCore::MoveFromReference(const CtcBlockModel& model, Vector2Int delta) {
    auto cells = std::make_shared<std::vector<Vector2Int>>(_startCells);
    for (auto& c : *cells) c = Add(c, delta);
    TryExecute(MoveBlockCommandExtensions::GetMoveBlockCommand(*_c.Commands, model.Id, std::shared_ptr<const std::vector<Vector2Int>>(cells),
                                                               _c.Calculator));
    // Placed by the model's cells rather than the requested ones, so a refused move puts the block
    // back where the model stands.
    _view->SetDragPosition(CentreOf(model.Cells));
}

void CtcDragCore::Report(Vector2Int end) {
    // Against the cells at the grab: rebasing moved the reference along with the block.
    const bool completed = end != _grabCorner;
    // The count advances even when there is no feedback to receive the record.
    ++_touchNumber;
    if (!_c.Feedback) return;
    const auto* level = _c.Container ? _c.Container->LevelDataInterface() : nullptr;
    _c.Feedback->TrackDrag(BuildDragRecord(_touchNumber, _c.Feedback->PointerScreenPosition(), _c.Feedback->ScreenSize(),
                                           level ? level->LevelGuid().ToString('D') : std::string(), _grabCorner, end, completed));
    if (completed) _c.Feedback->LevelInteractionDone(_grabCorner);
}

GameElementDragged CtcDragCore::BuildDragRecord(std::int64_t touchNumber, Vector2 pointerScreen, Vector2 screenSize, const std::string& levelId,
                                                Vector2Int start, Vector2Int end, bool completed) {
    GameElementDragged record;
    record.TouchNumber = touchNumber;
    record.ScreenX = pointerScreen.x;
    record.ScreenY = pointerScreen.y;
    record.ScreenW = screenSize.x;
    record.ScreenH = screenSize.y;
    record.OutcomeValue = completed ? GameElementDragged::Outcome::Completed : GameElementDragged::Outcome::Rejected;
    record.LevelId = levelId;
    record.Gameplay = MiniGameType::CaptureCat;
    record.CellStartX = start.x;
    record.CellStartY = start.y;
    record.CellEndX = end.x;
    record.CellEndY = end.y;
    return record;
}

void CtcDragCore::SetSelectedLookAll(bool selected) {
    _view->SetSelectedLook(selected);
    for (auto& partner : _partners) partner.View->SetSelectedLook(selected);
}

// The partners lose their selected look before the list is emptied, as they could not be reached
// afterwards.
void CtcDragCore::ResetSelection() {
    if (auto model = _view->DragModel()) TryExecute(DeselectBlockCommandExtensions::GetDeselectBlockCommand(*_c.Commands, model->Id));
    SetSelectedLookAll(false);
    _isDragging = false;
    ClearCombinedDrag();
}

// Leaves the partners, the selection and the drag lock alone; the caller has to deal with those.
void CtcDragCore::ResetInputState() {
    _isDragging = _isPointerActive = _isSliding = false;
    _smoothVelocity = {};
    _xDisengaged = _yDisengaged = false;
    _absorbedExcess = {};
    _capturedCatIds.clear();
}

// Ends the finger's part of the gesture. Clearing _isPointerActive first makes a second release do
// nothing, and every path after that gives the lock back.
void CtcDragCore::Release() {
    if (!_isPointerActive) return;
    _isPointerActive = false;
    auto model = _view->DragModel();
    if (!model) {
        _c.Layout->ReleaseDragLock(*this);
        return;
    }
    if (model->IsGone()) {
        // False when ForcedEnd has already closed the drag, in which case the finished move is not
        // announced again.
        if (_isDragging) {
            _view->SetSelectedLook(false);
            _isDragging = false;
            _view->NotifyMoveCompleted(model->Cells);
        }
        _c.Layout->ReleaseDragLock(*this);
        return;
    }
    if (!_isDragging) {
        ResetSelection();
    } else if (_tuning.UseSmoothing) {
        // The partners are kept and _isDragging stays true, since Step still has to move the group
        // and FinishSlide commits it later.
        StartReleaseSlide();
        TryExecute(DeselectBlockCommandExtensions::GetDeselectBlockCommand(*_c.Commands, model->Id));
        SetSelectedLookAll(false);
    } else {
        Commit();
        ResetSelection();
        _view->NotifyMoveCompleted(model->Cells);
    }
    // In the smoothing case the lock is free while the block is still sliding, so another block
    // can be grabbed meanwhile.
    _c.Layout->ReleaseDragLock(*this);
    if (_c.Feedback) _c.Feedback->PlayReleaseSound();
}

void CtcDragCore::StartReleaseSlide() {
    // Snaps from the target, not from the drawn position, which lags behind it. A target 1.6 cells
    // away with a threshold of 0.5 becomes 2 cells.
    const Vector2Int g = SnappedGridDelta(_smoothTarget - _blockStartWorldPos);
    _isSliding = true;
    _smoothTarget = _blockStartWorldPos + Scaled(g, CellSize());
}

// Repeated on each sliding step because other blocks may move into the path after the lock is
// released. The target already lies on whole cells, so nearest rounding just removes float error.
void CtcDragCore::ValidateSlideTarget() {
    const Vector2Int g = NearestGridDelta(_smoothTarget - _blockStartWorldPos);
    if (IsZero(g)) return;
    const Vector2Int a = Movement(g).ActualDelta;
    if (a == g) return;
    _smoothTarget = _blockStartWorldPos + Scaled(a, CellSize());
    _smoothVelocity = {};
}

void CtcDragCore::Step(float deltaTime) {
    if (!_tuning.UseSmoothing || (!_isPointerActive && !_isSliding)) return;
    if (!LiveModel()) {
        _isSliding = false;
        return;
    }
    float smoothTime = _tuning.SmoothTime;
    if (_isSliding) {
        ValidateSlideTarget();
        smoothTime = _tuning.ReleaseSmoothTime;
    }
    Vector2 position = SmoothDamp(_view->DragPosition(), _smoothTarget, _smoothVelocity, smoothTime, deltaTime);
    // During a drag the target was already limited by Drag; a slide has no such call, so its
    // position is limited here against the board as it is now.
    if (_isSliding) {
        const Vector2 o = position - _blockStartWorldPos;
        position = _blockStartWorldPos + ClampToBounds(o, CollisionBoundaries(o, MaxGridDelta(o)));
    }
    Vector2 o = position - _blockStartWorldPos;
    PlaceWithPartners(o);
    // The rebase moved the block's start, so the offset is measured again before captures use it.
    if (!IsZero(Rebase(o))) o = position - _blockStartWorldPos;
    ProcessCaptures(o);
    // Checked again because the captures may have run ForcedEnd, which ends the slide; going on
    // would commit the move twice.
    if (!_isSliding) return;
    const Vector2 toTarget = _smoothTarget - _view->DragPosition();
    // Both the distance and the speed must be small. They are compared squared, which avoids the
    // square roots.
    if (toTarget.x * toTarget.x + toTarget.y * toTarget.y < 0.001f * 0.001f &&
        _smoothVelocity.x * _smoothVelocity.x + _smoothVelocity.y * _smoothVelocity.y < 0.01f * 0.01f)
        FinishSlide();
}

void CtcDragCore::FinishSlide() {
    // Commit measures the drawn position, so the last fraction of the way is closed first.
    _view->SetDragPosition(_smoothTarget);
    _isSliding = false;
    _smoothVelocity = {};
    Commit();
    if (auto model = _view->DragModel()) _view->NotifyMoveCompleted(model->Cells);
    _isDragging = false;
    ClearCombinedDrag();
}

// Ends the drag while the finger is still down, when the leader's capacity is spent.
// _isPointerActive stays set, so the later Release still runs its own checks.
void CtcDragCore::ForcedEnd() {
    auto model = _view->DragModel();
    if (!_isDragging || !model) return;
    Commit();
    _capturedCatIds.clear();
    _xDisengaged = _yDisengaged = false;
    _isSliding = false;
    _absorbedExcess = {};
    SetSelectedLookAll(false);
    ClearCombinedDrag();
    _isDragging = false;
    _c.Layout->ReleaseDragLock(*this);
    _view->NotifyMoveCompleted(model->Cells);
}

void CtcDragCore::DeselectIfActive() {
    auto model = _view->DragModel();
    if (!model || model->State() != CtcBlockState::Selected) return;
    // A drag in progress is committed before the selection is reset, because the reset drops the
    // partners that Commit has to sync.
    if (_isDragging) {
        Commit();
        _view->NotifyMoveCompleted(model->Cells);
        _capturedCatIds.clear();
    }
    ResetSelection();
}

void CtcDragCore::FinalizeSlideIfActive() {
    if (!_isSliding) return;
    if (!_view->DragModel()) {
        _isSliding = false;
        return;
    }
    FinishSlide();
}

// Closes a held drag or a running slide at once, without waiting for Step. A block that was
// pressed but not dragged is only deselected, and a block without a live model just has its state,
// partners and lock cleared.
void CtcDragCore::ForceFinalizeOnTimeUp() {
    if (!_isSliding && !_isPointerActive) return;
    auto model = LiveModel();
    if (!model) {
        ResetInputState();
        ClearCombinedDrag();
        _c.Layout->ReleaseDragLock(*this);
        return;
    }
    DropDeadPartners();
    if (_isPointerActive && !_isDragging) {
        ResetSelection();
        _c.Layout->ReleaseDragLock(*this);
        ResetInputState();
        return;
    }
    // A slide counts as having arrived, so its target is used; a held block is judged by where it
    // is drawn.
    const Vector2 p = _isSliding ? _smoothTarget : _view->DragPosition();
    Vector2Int g = NearestGridDelta(p - _blockStartWorldPos);
    if (_isPointerActive && _isDragging) g = CtcBlockMovementCalculator::ApplyAxisLock(g, model->LockedAxis());
    const auto& board = *_c.Container->Board;
    Vector2Int s;
    if (IsCombinedDrag()) {
        s = _c.Calculator->CalculateGroupMovementSafeStop(&_group, g, board, SafeStopBackoffSteps).ActualDelta;
    } else if (model->IsCombined()) {
        std::vector<std::shared_ptr<CtcBlockModel>> component;
        board.GetConnectedCombinedComponent(model, component);
        s = _c.Calculator->CalculateGroupMovementSafeStop(&component, g, board, SafeStopBackoffSteps).ActualDelta;
    } else {
        s = _c.Calculator->CalculateMovementSafeStop(*model, _startCells, g, board, SafeStopBackoffSteps).ActualDelta;
    }
    MoveFromReference(*model, s);
    // Looks the members up through the layout, which also reaches joined blocks that are not in
    // the partner list.
    SyncGroupAfterForcedCommit();
    Report(CtcCellUtils::GetBounds(model->Cells).first);
    if (_isPointerActive && _isDragging && model->State() == CtcBlockState::Selected)
        TryExecute(DeselectBlockCommandExtensions::GetDeselectBlockCommand(*_c.Commands, model->Id));
    SetSelectedLookAll(false);
    ClearCombinedDrag();
    ResetInputState();
    _c.Layout->ReleaseDragLock(*this);
    // Announced last, when the state is reset and the lock is free.
    _view->NotifyMoveCompleted(model->Cells);
}

void CtcDragCore::SetUpCombinedDrag() {
    ClearCombinedDrag();
    auto model = _view->DragModel();
    if (!model || !model->IsCombined() || !_c.Layout) return;
    // The group includes the leader because collisions concern the whole shape, while the partner
    // list holds only the others that must be drawn. A member without a view stays in the group
    // but gets no partner entry.
    _c.Container->Board->GetConnectedCombinedComponent(model, _group);
    for (const auto& member : _group) {
        if (member == model) continue;
        ICtcDragBlockView* view = _c.Layout->TryGetBlockById(member->Id);
        if (!view) continue;
        _partners.push_back(Partner{view, member->Cells, view->DragPosition()});
        view->SetSelectedLook(true);
    }
}

// Both lists are filtered by the same rule, so that a dead block neither follows the drag nor
// blocks it.
void CtcDragCore::DropDeadPartners() {
    std::erase_if(_partners, [](const Partner& p) { return !IsLive(p.View->DragModel()); });
    std::erase_if(_group, [](const std::shared_ptr<CtcBlockModel>& m) { return !IsLive(m); });
}

// Goes on with the blocks still joined to the leader after a partner's capacity ran out. The
// component is read anew, and blocks cut off from it are settled, placed by their own cells and
// dropped. The leader's model must exist.
void CtcDragCore::ContinueAfterPartnerRanOut() {
    auto leader = _view->DragModel();
    _componentBuffer.clear();
    _c.Container->Board->GetConnectedCombinedComponent(leader, _componentBuffer);
    SettleDroppedPartners(_componentBuffer);
    const auto inComponent = [&](const std::shared_ptr<CtcBlockModel>& m) {
        return std::find(_componentBuffer.begin(), _componentBuffer.end(), m) != _componentBuffer.end();
    };
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _partners.size(); i-- > 0;) {
        auto model = _partners[i].View->DragModel();
        if (model && inComponent(model)) continue;
        if (IsLive(model)) _partners[i].View->SyncPositionFromModel();
        _partners[i].View->SetSelectedLook(false);
        _partners.erase(_partners.begin() + static_cast<std::ptrdiff_t>(i));
    }
    _group = _componentBuffer;
}

// Gives live blocks cut off from the leader the same rounding Commit would use, based on the
// leader's offset, which they shared. They are tested together as one group and move by one delta,
// so they keep their places relative to each other.
void CtcDragCore::SettleDroppedPartners(const std::vector<std::shared_ptr<CtcBlockModel>>& component) {
    std::vector<std::shared_ptr<CtcBlockModel>> dropped;
    for (const auto& partner : _partners) {
        auto model = partner.View->DragModel();
        if (IsLive(model) && std::find(component.begin(), component.end(), model) == component.end()) dropped.push_back(model);
    }
    if (dropped.empty()) return;
    const Vector2Int g = SnappedGridDelta(_view->DragPosition() - _blockStartWorldPos);
    if (IsZero(g)) return;
    const Vector2Int a = _c.Calculator->CalculateGroupMovement(&dropped, g, *_c.Container->Board).ActualDelta;
    if (IsZero(a)) return;
    for (auto& model : dropped)
        for (auto& cell : model->Cells) cell = Add(cell, a);
}

void CtcDragCore::ClearCombinedDrag() {
    _partners.clear();
    _group.clear();
}

// Covers every joined member the layout can find, since the forced move may have been calculated
// for a component that the partner list does not hold.
void CtcDragCore::SyncGroupAfterForcedCommit() {
    auto model = _view->DragModel();
    if (!model || !model->IsCombined()) return;
    std::vector<std::shared_ptr<CtcBlockModel>> component;
    _c.Container->Board->GetConnectedCombinedComponent(model, component);
    for (const auto& member : component) {
        if (member == model) continue;
        if (auto* view = _c.Layout->TryGetBlockById(member->Id)) view->SyncPositionFromModel();
    }
}

}  // namespace parlor::capturecat
