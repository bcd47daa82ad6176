#pragma once

#include <string_view>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Minigames/ColumnSort/Layout/LayoutVector.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortBottlesLayoutConfig.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/PlatformLayoutConfig.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/PlatformPositionConfig.h"
#include "engine/core/Math.h"

namespace parlor::liquidsort {

// How many bottles stand on each platform row, where the rows stand, how far apart the bottles
// are, the camera size for the row count and where the tutorial hand, hint and bubble go. Its
// asset must list bottle spacings, a position for every row of each row-position entry and at
// least one layout per bottle count; one that does not fails its load.
class LiquidSortLayoutConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    static constexpr int MaxBottleOnThePlatform = 7;
    // The default distribution: at most this many bottles on a row, at most this many rows.
    static constexpr int DefaultMostPerRow = 6;
    static constexpr int DefaultMostRows = 8;

    float _cameraSize = 16.8012f;
    float _cameraSizeExtra = 17.8012f;
    columnsort::LayoutVector3 _handPositionOffset;
    columnsort::LayoutVector3 _hintPositionOffset{0, 2.5f, 0};
    // Entry k - 1: the spacing between the bottles of a row of k.
    std::vector<float> _bottleSpaces;
    // Entry r - 1: the tutorial bubble's position with r rows.
    std::vector<columnsort::LayoutVector3> _bubblePositions;
    // Entry r - 1: the row positions with r rows.
    std::vector<PlatformPositionConfig> _platformPositions;
    std::vector<LiquidSortBottlesLayoutConfig> _layouts;

    template <class V>
    void Fields(V& v) {
        v("CameraSize", _cameraSize);
        v("CameraSizeExtra", _cameraSizeExtra);
        v("HandPositionOffset", _handPositionOffset);
        v("HintPositionOffset", _hintPositionOffset);
        v("BottleSpaces", _bottleSpaces);
        v("BubblePositions", _bubblePositions);
        v("PlatformPositions", _platformPositions);
        v("Layouts", _layouts);
    }

    // FieldJsonError for empty spacings, a row-position entry short of positions or a bottle count
    // without layouts.
    void ReadJson(const nlohmann::json& asset) override;
    // Asset data only: remote input is ignored.
    void ApplyOverrides(const nlohmann::json&) override {}

    float CameraSize() const { return _cameraSize; }

    // The rows of a level: its id when the rows hold exactly its bottles, else the authored layout
    // of that id or, without one, the one its seed picks, else the default distribution. The same
    // level always gets the same rows.
    PlatformLayoutConfig GetLayout(int bottleCount, std::string_view layoutId, int seed) const;
    // Rows of at most mostPerRow (at most mostRows rows, at least 1), the first ones one longer.
    static std::vector<int> ComputeDefaultDistribution(int count, int mostPerRow, int mostRows);
    static int PlatformsSum(const std::vector<int>* platforms);
    // The row an extra bottle joins: from the last row towards the first, a row only when it holds
    // strictly fewer; a new row (the row count) when that one is full.
    static int TryGetPlatformInÍdexForExtraRod(std::string_view layoutId, const std::vector<int>& sizes);

    engine::Vector3 GetPlatformPosition(int index, int rows) const;
    engine::Vector3 ComputeAlgorithmicPlatformPosition(int index, int rows) const;
    float GetAlgorithmicRowSpacing() const;
    // k from 1; past the authored entries the last one.
    float GetSpaceBetweenBottles(int bottlesOnRow) const;
    float GetCameraSizeForLayout(int rows) const;
    // More than 6 bottles on a row ask for the extra camera size.
    bool AdjustCameraSize(int bottlesOnRow, float& size) const;
    engine::Vector3 GetBubblePos(int rows) const;
    engine::Vector3 GetHandPositionForBottle(engine::Vector3 originalPosition) const;
    engine::Vector3 GetHintPositionForBottle(engine::Vector3 originalPosition) const;
};

}  // namespace parlor::liquidsort
