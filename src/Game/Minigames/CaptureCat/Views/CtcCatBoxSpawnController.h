#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Utilities/Vector2Int.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {
class CommandService;
}

namespace parlor::capturecat {

class CtcBlockModel;
class CtcBlockWidget;
class CtcCatBoxModel;
class CtcCatBoxWidget;
class CtcCatModel;
class ICtcCatLayout;

// Added to a cat box's object by the board: after every other update of a frame it looks for a
// block of the next cat's colour standing on the box's opening where it is drawn, and while one
// stays there with room left the queued cats leave into it, one every `_spawnDelayFrames`.
class CtcCatBoxSpawnController : public engine::Component {
public:
    using BlockWidgets = std::function<std::vector<CtcBlockWidget*>()>;
    using CellToWorld = std::function<engine::Vector3(Vector2Int)>;

    void Initialize(CommandService* commandService, ICtcCatLayout& boardLayout, CtcCatBoxWidget& catBoxWidget, std::shared_ptr<CtcCatBoxModel> model,
                    BlockWidgets getBlockWidgets, CellToWorld cellToWorldConverter, float cellSize, float overlapThreshold);
    void StopSpawning();
    CtcBlockWidget* FindOverlappingBlock() const;
    engine::Vector3 ComputeVisualOffset(const CtcBlockWidget& block) const;

    float SpawnDelay() const { return static_cast<float>(_spawnDelayFrames) / 60.0f; }
    bool IsSpawning() const { return _isSpawning; }

    engine::Signal<std::shared_ptr<CtcCatBoxModel>>& OnSpawnSequenceStarted() { return _onSpawnSequenceStarted; }
    engine::Signal<std::shared_ptr<CtcCatBoxModel>, std::shared_ptr<CtcCatModel>>& OnCatSpawnedAndCaptured() { return _onCatSpawnedAndCaptured; }
    engine::Signal<std::shared_ptr<CtcCatBoxModel>>& OnSpawnSequenceEnded() { return _onSpawnSequenceEnded; }

    static constexpr std::int32_t DefaultSpawnDelayFrames = 35;
    std::int32_t _spawnDelayFrames = DefaultSpawnDelayFrames;

protected:
    void LateUpdate(float dt) override;
    void OnDestroy() override;

private:
    engine::Task<void> RunSpawnSequence();
    // The cat that left the box into the touching block, with what the spawn reported.
    struct Spawned {
        std::shared_ptr<CtcCatModel> Cat;
        bool CapacityDepleted = false;
        bool IsLastCatOnLevel = false;
    };
    Spawned SpawnNextCat(CtcBlockModel& block);
    void EndSequence();
    void ClearTouchingBlock();

    CommandService* _commandService = nullptr;
    ICtcCatLayout* _boardLayout = nullptr;
    engine::Ref<engine::GameObject> _layoutObject;
    engine::Ref<CtcCatBoxWidget> _catBoxWidget;
    std::shared_ptr<CtcCatBoxModel> _model;
    BlockWidgets _getBlockWidgets;
    CellToWorld _cellToWorldConverter;
    float _cellSize = 1;
    float _overlapThreshold = 0.9f;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    std::shared_ptr<CtcBlockModel> _touchingBlock;
    engine::Ref<CtcBlockWidget> _touchingBlockWidget;
    bool _isSpawning = false;

    engine::Signal<std::shared_ptr<CtcCatBoxModel>> _onSpawnSequenceStarted;
    engine::Signal<std::shared_ptr<CtcCatBoxModel>, std::shared_ptr<CtcCatModel>> _onCatSpawnedAndCaptured;
    engine::Signal<std::shared_ptr<CtcCatBoxModel>> _onSpawnSequenceEnded;
};

}  // namespace parlor::capturecat
