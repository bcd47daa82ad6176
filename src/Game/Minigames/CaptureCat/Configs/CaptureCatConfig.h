/*
 * Gathers the settings that capture cat's board is drawn with, most of them as references to other
 * config assets. ReadJson fills the members from the asset, and the getters then either resolve a
 * reference into a config pointer or hand back a plain value. FromGuid and ToReference convert
 * between an id, a config and a reference to it.
 */
#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/Camera/GameCameraConfigReference.h"
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalogReference.h"
#include "Game/Minigames/CaptureCat/Configs/CtcColorPaletteReference.h"
#include "Game/Minigames/CaptureCat/Configs/CtcTilePaletteReference.h"
#include "Vantor/VTPrefabReference.h"

namespace parlor {
// A pointer to it is enough for the getters, so its header is not pulled in.
class ConfigService;
}

namespace parlor::capturecat {

// Its header includes this one, so it can only be declared here; ToReference is therefore defined
// in the .cpp.
class CaptureCatConfigReference;

// Capture cat's config asset: the camera, the block catalog, the colour and tile palettes and
// the chains of combined blocks. Asset data only: no remote key changes it. The references
// resolve through the config service each time they are read.
class CaptureCatConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json&) override {}

    // The service is handed to the reference as given, null included; the four getters below do
    // the same.
    GameCameraConfig* CameraConfig(ConfigService* configService = nullptr) const { return _cameraConfig.Get(configService); }
    CtcBlockCatalog* BlockCatalog(ConfigService* configService = nullptr) const { return _blockCatalog.Get(configService); }
    CtcColorPalette* ColorPalette(ConfigService* configService = nullptr) const { return _colorPalette.Get(configService); }
    CtcTilePalette* TilePalette(ConfigService* configService = nullptr) const { return _tilePalette.Get(configService); }
    CtcTilePalette* InnerTilePalette(ConfigService* configService = nullptr) const { return _innerTilePalette.Get(configService); }
    // Unlike the getters above, this returns the reference itself, unresolved, and the result is
    // valid only as long as the config.
    const VTPrefabReference<>& CombinedBlockChainPrefab() const { return _combinedBlockChainPrefab; }
    std::int32_t ChainsPerCellEdge() const { return _chainsPerCellEdge; }
    float ChainsCellEdgePadding() const { return _chainsCellEdgePadding; }

    static CaptureCatConfig* FromGuid(const Guid& id);
    static CaptureCatConfigReference ToReference(const CaptureCatConfig* config);

    GameCameraConfigReference _cameraConfig;
    CtcBlockCatalogReference _blockCatalog;
    CtcColorPaletteReference _colorPalette;
    CtcTilePaletteReference _tilePalette;
    CtcTilePaletteReference _innerTilePalette;
    VTPrefabReference<> _combinedBlockChainPrefab;
    // This and the padding are the members with an explicit starting value; the references start
    // out empty.
    std::int32_t _chainsPerCellEdge = 2;
    float _chainsCellEdgePadding = 0.2f;

    // Pairs each member with its asset key. The members are passed as non-const references, so a
    // visitor can fill them as well as read them; a new setting needs a line here to be visited.
    template <class V>
    void Fields(V& v) {
        v("_cameraConfig", _cameraConfig);
        v("_blockCatalog", _blockCatalog);
        v("_colorPalette", _colorPalette);
        v("_tilePalette", _tilePalette);
        v("_innerTilePalette", _innerTilePalette);
        v("_combinedBlockChainPrefab", _combinedBlockChainPrefab);
        v("_chainsPerCellEdge", _chainsPerCellEdge);
        v("_chainsCellEdgePadding", _chainsCellEdgePadding);
    }
};

}  // namespace parlor::capturecat
