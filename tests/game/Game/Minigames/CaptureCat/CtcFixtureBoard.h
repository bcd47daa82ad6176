/*
 * Puts real capture-cat widgets on a board that tests can place and question directly. Build turns
 * the models of a container into block, cat and box widgets, wires their events, and acts as the
 * layout that drags and captures call back into. The test class below boots the game once per
 * test, and each call of Open then swaps in a new level with a new board centred on the camera.
 * After that a test moves pointer 0 in screen space and reads the outcome from the widgets or the
 * container.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaptureCatBootFixture.h"
#include "CtcBoardShot.h"
#include "CtcDragFixture.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxSpawnController.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainsController.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcBlockInputHandler.h"
#include "Game/Minigames/CaptureCat/Views/ICtcCatLayout.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "support/TestPaths.h"

namespace parlor::capturecat::test {

// Stands in for the board layout until it exists: the board's block, cat and box widgets in the
// capture-cat scene, cell (x, y) centred at origin + (x + 0.5, y + 0.5) cells, the one drag
// lock, and the game widget's part of passing every press on to the grab.
class FixtureBoard final : public engine::Component, public FixtureDragLock, public ICtcCatLayout {
public:
    // Turns off updates for this component. It acts when called or when a widget's event fires.
    FixtureBoard() { _receivesUpdates = false; }

    // Meant to run once on a new board, since it adds to the widget lists without clearing them.
    // The origin is the low corner of cell (0, 0), not its centre.
    void Build(ContextBase& context, CommandService& commands, std::shared_ptr<CaptureCatModelContainer> container, engine::Vector3 origin,
               float cellSize, std::int32_t chainsPerCellEdge = 2, float chainsPadding = 0.2f) {
        // Set before anything else because Floors reads it. The origin and cell size follow for
        // the same reason: placing a block goes through CellToWorld3.
        _container = container;
        _origin = origin;
        _cellSize = cellSize;
        _calculator = std::make_shared<CtcBlockMovementCalculator>();
        engine::TemplateRegistry& templates = GetEngine().Templates();
        const auto [min, max] = CtcCellUtils::GetBounds(Floors());
        // Rows count from 0, so a highest floor cell at y 4 gives a height of 5, even if the
        // lowest rows hold no floor.
        _levelHeight = max.y + 1;
        std::int32_t index = 0;
        for (const auto& model : container->Board->Blocks()) {
            CtcBlockWidget* widget = templates.Instantiate(CtcBlockWidget::TemplateKey, &GetGameObject())->GetComponent<CtcBlockWidget>();
            widget->InitAbstract(context);
            // Any colour other than red or blue gets the green gradient.
            const std::string colour = model->Color == CtcColor::Red ? "red" : model->Color == CtcColor::Blue ? "blue" : "green";
            widget->Setup(model, "", "", std::string(CtcBlockWidget::ArrowSprite), "ctc_gradient_" + colour, model->Cells, model->Capacity());
            // The widget calls back into this board for positions, so the mapping is set before
            // SyncPositionFromModel.
            widget->SetBoardMapping([this](Vector2Int cell) { return CellToWorld3(cell); }, _cellSize);
            // Gives each block its own range, numbered in board order.
            widget->ConfigureMaskRange(index++);
            widget->SyncPositionFromModel();
            // Not awaited, so Build may return before the widget has finished preparing.
            widget->Prepare().Forget();
            widget->InputHandler()->Initialize({this, &commands, context.TryGetService<IAudioService>(), context.TryGetService<IAnalyticsService>(),
                                                _calculator, container});
            widget->InitializeAnimationControllers(*this);
            // Passes a press on the widget straight to its input handler, which starts the grab.
            // The widget comes in as an argument, so nothing is captured.
            _connections.push_back(widget->OnBlockInputStarted().Connect(
                [](CtcBlockWidget* pressed, engine::PointerEventData& data) { pressed->InputHandler()->ProceedInput(data); }));
            // Kept in board order, which BlockWidgets passes on.
            _blocks.emplace_back(widget);
        }
        // The chains break as a member is used up and follow the groups once it has gone, as the
        // game widget and the board layout have them.
        _chains = std::make_unique<CtcCombinedChainsController>(
            CtcCombinedChainWidget::TemplateKey, [this](Vector2Int cell) { return CellToWorld3(cell); }, [this](std::int32_t id) { return Widget(id); },
            container->Board, GetGameObject(), chainsPerCellEdge, chainsPadding);
        // Runs after the loop above because the chains find their blocks through Widget, which
        // searches the list filled there.
        _chains->BuildForAllGroups();
        for (const auto& widget : _blocks) {
            // Fires when the block has no room left, while its widget still exists, so the chains
            // can start to break before the block is gone.
            _connections.push_back(widget->OnCapacityDepleted().Connect(
                [this](std::shared_ptr<CtcBlockModel> block, bool) { _chains->NotifyBlockStartingDestruction(block); }));
            _connections.push_back(widget->OnBlockDestroyed().Connect([this](std::shared_ptr<CtcBlockModel> block) {
                // The chains of the destroyed block are removed first, so that the regrouping
                // deals with the remaining ones.
                _chains->RemoveChainsInvolving(block);
                _chains->RebucketChainsByOwners();
            }));
        }
        // Cats stand one unit a cell, as the blocks do.
        engine::GameObject* cats = GetGameObject().CreateChild("Cats");
        cats->GetTransform().SetPosition(origin);
        // The scale makes one local unit one cell, so cats and boxes below are placed in cell
        // numbers. With cells of 1.2, a cat in cell (2, 1) has the local position (2.5, 1.5) and
        // stands 3.0 and 1.8 world units from the origin.
        cats->GetTransform().SetLocalScale({cellSize, cellSize, 1});
        for (const auto& model : container->Board->Cats()) {
            // Cats in another state get no widget, so Cat returns null for them.
            if (model->State() != CtcCatState::Idle) continue;
            CtcCatWidget* cat = templates.Instantiate(CtcCatWidget::TemplateKey, cats)->GetComponent<CtcCatWidget>();
            cat->GetTransform().SetLocalPosition({static_cast<float>(model->Position.x) + 0.5f, static_cast<float>(model->Position.y) + 0.5f, 0});
            cat->InitAbstract(context);
            cat->Setup(model, true, _levelHeight);
            _cats.emplace_back(cat);
        }
        for (const auto& model : container->Board->CatBoxes()) {
            // Boxes share the parent of the cats and so the same cell scale.
            CtcCatBoxWidget* box = templates.Instantiate(CtcCatBoxWidget::TemplateKey, cats)->GetComponent<CtcCatBoxWidget>();
            box->GetTransform().SetLocalPosition({static_cast<float>(model->Position.x) + 0.5f, static_cast<float>(model->Position.y) + 0.5f, 0});
            box->InitAbstract(context);
            box->Setup(model, _levelHeight);
            auto* spawner = box->GetGameObject().AddComponent<CtcCatBoxSpawnController>();
            // Blocks are handed over as a function and not as a list, so the spawner sees those
            // alive when it asks and not those present at setup.
            spawner->Initialize(&commands, *this, *box, model, [this] { return BlockWidgets(); }, [this](Vector2Int cell) { return CellToWorld3(cell); },
                                _cellSize, 0.9f);
            _boxes.emplace_back(box);
        }
    }

    // Returns null for an unknown id or an empty reference. Unlike BlockWidgets, it still returns
    // a widget whose destruction has been requested.
    CtcBlockWidget* Widget(std::int32_t id) const {
        for (const auto& widget : _blocks)
            if (widget && widget->Id() == id) return widget.Get();
        return nullptr;
    }
    CtcCatWidget* Cat(std::int32_t id) const {
        for (const auto& cat : _cats)
            if (cat && cat->Model() && cat->Model()->Id == id) return cat.Get();
        return nullptr;
    }
    CtcCatBoxWidget* Box(std::int32_t id) const {
        for (const auto& box : _boxes)
            if (box && box->Model() && box->Model()->Id == id) return box.Get();
        return nullptr;
    }
    CtcCatBoxSpawnController* Spawner(std::int32_t boxId) const {
        // The controller is looked up on the box's own object, where Build added it, so no
        // separate list has to be kept in step.
        CtcCatBoxWidget* box = Box(boxId);
        return box ? box->GetGameObject().GetComponent<CtcCatBoxSpawnController>() : nullptr;
    }
    // The live blocks in board order; a test may reorder them.
    std::vector<CtcBlockWidget*> BlockWidgets() const {
        std::vector<CtcBlockWidget*> live;
        // Leaves out widgets already marked for destruction, so a block on its way out is not
        // offered to the spawner.
        for (const auto& widget : _blocks)
            if (widget && !widget->IsDestroyRequested()) live.push_back(widget.Get());
        return live;
    }
    // The list itself and not a copy, so a new order also changes what BlockWidgets returns.
    std::vector<engine::Ref<CtcBlockWidget>>& BlockList() { return _blocks; }
    std::int32_t LevelHeight() const { return _levelHeight; }
    // Usable only after Build, which creates the controller.
    CtcCombinedChainsController& Chains() { return *_chains; }

    // ICtcCatLayout
    engine::GameObject& LayoutObject() const override { return GetGameObject(); }
    // Null until Build has set the container.
    std::shared_ptr<CtcBoardModel> BoardModel() const override { return _container ? _container->Board : nullptr; }
    // Matches the model by address and not by id. The widget is taken off the list but stays
    // alive, so whoever asked for it now has to see to its end. Returns null if no widget shows
    // this cat.
    CtcCatWidget* TryRemoveCatWidget(const CtcCatModel& cat) override {
        for (auto it = _cats.begin(); it != _cats.end(); ++it)
            if (*it && (*it)->Model().get() == &cat) {
                // Read before the erase, which makes the iterator invalid.
                CtcCatWidget* widget = it->Get();
                _cats.erase(it);
                return widget;
            }
        return nullptr;
    }
    void DestroyCatWidget(CtcCatWidget& widget) override {
        ++DestroyedCats;
        // Destroys the whole object and not just the widget component on it.
        GetEngine().Destroy(&widget.GetGameObject());
    }

    // ICtcDragLayout
    void DeselectAllBlocksExcept(const CtcDragCore& keep) override {
        for (const auto& widget : _blocks)
            if (widget && &widget->InputHandler()->Core() != &keep) widget->InputHandler()->DeselectIfActive();
    }
    void FinalizeGroupSlides(const CtcDragCore& keep, std::int32_t groupId) override {
        if (groupId <= 0) return;
        for (const auto& widget : _blocks)
            if (widget && &widget->InputHandler()->Core() != &keep && widget->Model()->CombinedGroupId() == groupId)
                widget->InputHandler()->FinalizeSlideIfActive();
    }
    // A block without a widget gives null.
    ICtcDragBlockView* TryGetBlockById(std::int32_t blockId) override { return Widget(blockId); }
    engine::Vector2 CellToWorld(Vector2Int cell) const override {
        const engine::Vector3 at = CellToWorld3(cell);
        return {at.x, at.y};
    }
    Vector2Int WorldToCell(engine::Vector2 world) const override {
        return {static_cast<int>(std::floor((world.x - _origin.x) / _cellSize)), static_cast<int>(std::floor((world.y - _origin.y) / _cellSize))};
    }
    float CellSize() const override { return _cellSize; }
    // All cells share the depth of the origin. CellToWorld uses the same sum and drops z.
    engine::Vector3 CellToWorld3(Vector2Int cell) const {
        return {_origin.x + (static_cast<float>(cell.x) + 0.5f) * _cellSize, _origin.y + (static_cast<float>(cell.y) + 0.5f) * _cellSize, _origin.z};
    }

    int DestroyedCats = 0;

private:
    std::vector<Vector2Int> Floors() const {
        std::vector<Vector2Int> cells;
        for (const auto& floor : _container->LevelData->Floors) cells.push_back(floor.Position);
        return cells;
    }

    std::shared_ptr<CaptureCatModelContainer> _container;
    engine::Vector3 _origin;
    float _cellSize = 1;
    std::int32_t _levelHeight = 0;
    std::shared_ptr<CtcBlockMovementCalculator> _calculator;
    std::unique_ptr<CtcCombinedChainsController> _chains;
    // References and not owners: the widgets belong to the scene objects created under this one.
    std::vector<engine::Ref<CtcBlockWidget>> _blocks;
    std::vector<engine::Ref<CtcCatWidget>> _cats;
    std::vector<engine::Ref<CtcCatBoxWidget>> _boxes;
    // Several of the connected handlers hold a pointer to this board, so the connections are kept
    // with it.
    std::vector<engine::Connection> _connections;
};

// The booted game in its capture-cat scene, the level replaced by a drawn one and its board
// built on a fixture board at the scene camera.
class CtcFixtureBoardTest : public CaptureCatBootTest {
protected:
    // A failed ASSERT returns from Open and not from the test that called it.
    void Open(CaptureCatLevelData level, float cellSize = 1.2f, std::int32_t chainsPerCellEdge = 2, float chainsPadding = 0.2f) {
        if (!_opened) {
            Boot();
            auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Commands(), MiniGameType::CaptureCat);
            ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
            start.Execute();
            // The state change is not awaited. The wait below ticks the game until the installer,
            // its manager and the container exist, testing them in that order so that no null is
            // followed.
            Find<GameStateService>().ChangeState(GameStateType::Game_CaptureCat).Forget();
            ASSERT_TRUE(TickUntil([this] { return Installer() && Installer()->Manager() && Installer()->Manager()->ModelContainer(); }));
            ASSERT_TRUE(SkipLevelGoals());
            ASSERT_TRUE(TickUntil([this] { return !Find<IUiManagerService>().IsAnyWindowOpened(); })) << "the goals popup closes";
            // Set after the last step, so an attempt that failed halfway is not taken for an open
            // game.
            _opened = true;
        }
        if (_board) {
            // The old board goes first, with a frame for the destruction to take effect, so that
            // its widgets are gone before the container they read from is replaced.
            engine->Destroy(&_board->GetGameObject());
            _board = nullptr;
            Tick();
        }
        Find<IModelContainerService>().DestroyContainer<CaptureCatModelContainer>();
        SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(Commands(), std::make_shared<CaptureCatLevelData>(std::move(level)));
        ASSERT_NE(Container(), nullptr);
        camera = engine::Camera::Main(*engine);
        ASSERT_NE(camera, nullptr);
        const auto [min, max] = CtcCellUtils::GetBounds(AllFloor());
        const engine::Vector3 at = camera->GetTransform().Position();
        // Centres the area from cell (0, 0) to the highest floor cell on the camera. For a highest
        // x of 4 and cells of 1.2, the left edge lies 1.2 * 5 / 2 = 3 units left of the camera.
        const engine::Vector3 origin{at.x - cellSize * static_cast<float>(max.x + 1) / 2, at.y - cellSize * static_cast<float>(max.y + 1) / 2, 0};
        _board = Installer()->GetGameObject().CreateChild("FixtureBoard")->AddComponent<FixtureBoard>();
        _board->Build(Context(), Commands(), Container(), origin, cellSize, chainsPerCellEdge, chainsPadding);
        // Pointers needs an event system, so one is made if none is current. It goes into the
        // scene that outlives scene changes.
        if (!engine::EventSystem::Current())
            engine->Scenes().DontDestroyOnLoadScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        Tick();
    }
    // Reads the container and not the board, because Open needs the floor before the board is
    // built.
    std::vector<Vector2Int> AllFloor() {
        std::vector<Vector2Int> cells;
        for (const auto& floor : Container()->LevelData->Floors) cells.push_back(floor.Position);
        return cells;
    }
    CommandService& Commands() { return Find<CommandService>(); }
    // Asked for anew on each call, because Open replaces the container and a stored pointer would
    // keep the old level.
    std::shared_ptr<CaptureCatModelContainer> Container() { return Find<IModelContainerService>().GetContainer<CaptureCatModelContainer>(); }
    // The id must belong to a block whose widget still exists, since the result is dereferenced
    // unchecked.
    CtcBlockWidget& Widget(std::int32_t id) { return *_board->Widget(id); }
    Vector2Int Corner(std::int32_t id) { return CtcCellUtils::GetBounds(Container()->Board->GetBlockById(id)->Cells).first; }

    // The screen point of a block's centre moved by `cells`.
    engine::Vector2 Screen(std::int32_t id, engine::Vector2 cells) {
        // Uses the position at the moment of the call, so during a drag the result moves along
        // with the block. To aim from a fixed point, compute both ends before moving.
        const engine::Vector3 at = Widget(id).GetTransform().Position();
        return camera->WorldToScreenPoint({at.x + cells.x * _board->CellSize(), at.y + cells.y * _board->CellSize(), at.z});
    }
    engine::Input& Pointers() { return engine::EventSystem::Current()->GetInput(); }
    // A finger's drag in small steps, a frame each, as a player's moves arrive.
    void DragFinger(engine::Vector2 from, engine::Vector2 to, int steps = 12) {
        // Starts at 1, so the starting point itself is not sent, and the last step lands on the
        // target. With 12 steps, a path of 120 pixels moves 10 a frame. Press and release are left
        // to the caller.
        for (int i = 1; i <= steps; ++i) {
            Pointers().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Tick();
        }
    }
    // The board as the window draws it; kept where PARLOR_SHOT_DIR says, else removed.
    void SaveShot(const std::string& name) { SaveCtcBoardShot(*engine, name, 540, 960); }

    // Null until Open has found the scene's main camera.
    engine::Camera* camera = nullptr;
    engine::Ref<FixtureBoard> _board;

private:
    bool _opened = false;
};

}  // namespace parlor::capturecat::test
