/*
 * Holds the ids of the single-instance config assets and returns them as one list of asset
 * references. The ids can be used one by one by name, while Refs is for a caller that registers
 * the whole set. The two are kept in step by hand: an id declared here but left out of Refs
 * compiles without complaint and is simply not in the list.
 */
#pragma once

#include <vector>

#include "Utilities/SerializableGuid.h"
#include "Vantor/VTAssetReference.h"

namespace parlor {

// The shipped config assets that serve as per-class singletons: what the boot scene hands to
// ConfigService::SetSingletonConfigRefs.
struct GameSingletonConfigs {
    // The text must match the id of the shipped asset exactly, as it is the only link between the
    // two. Being inline, each constant has one definition however many sources include the header.
    static inline const SerializableGuid StartGameConfigId{"3b8f2c6d1e4a4f7b9c0d2e5f6a7b8c91"};
    static inline const SerializableGuid MinigameCollectionConfigId{"8e2d4f6a0b1c4d3e9f5a7b6c8d0e1f23"};
    static inline const SerializableGuid PlayerProfileConfigId{"6c2e8a4f1b3d4e5f9a7c0b2d4e6f8a13"};
    static inline const SerializableGuid RateUsConfigId{"2d7b9e1f3a5c4b6d8e0f1a3b5c7d9e24"};
    static inline const SerializableGuid TransitionScreenConfigId{"cc4273f3b77a41fd9b108e37486fecfe"};
    static inline const SerializableGuid AdServiceConfigId{"c41e7a9d2b6f4e38a05d1f7c3b9e6a24"};
    static inline const SerializableGuid ScreenTouchAnalyticsConfigId{"5c7e0a3d9b1f4c26a8e4d0b2f6c8a1e3"};
    // The main menu's shop page.
    static inline const SerializableGuid ShopPageLayoutConfigId{"1861505e1ef646dfb763d77f185c7ce1"};

    static inline const SerializableGuid LifeRegenerationConfigId{"6c1f0a2e7d3b4e58a9c4b2d1e0f3a5b7"};
    static inline const SerializableGuid SwidgetConfigId{"2e7a9c1d4b6f48e0a3c5d7e9f1b2c4d6"};
    static inline const SerializableGuid MinigameLevelRewardsConfigId{"9a4c2e6b8d0f41a3b5c7d9e1f3a5b7c9"};
    static inline const SerializableGuid StarGalleryConfigId{"5b3d7f9a1c2e4d6f8a0b2c4e6f8a1b3d"};
    static inline const SerializableGuid PlayOnConfigId{"c7e1a3f5b9d24c6e8a0f2b4d6e8c1a35"};
    static inline const SerializableGuid SeedColorVariantConfigId{"d2f4b6a8c0e14a3c9e5b7d9f1a3c5e79"};
    static inline const SerializableGuid ColumnSortLayoutConfigId{"c0150000aa0040008000000000000001"};
    // This id and the layout's below differ only in the last digit, so take care when copying one.
    static inline const SerializableGuid LiquidSortViewConfigId{"1a5d0000aa0040008000000000000001"};
    static inline const SerializableGuid LiquidSortLayoutConfigId{"1a5d0000aa0040008000000000000002"};
    static inline const SerializableGuid LosePopUpConfigId{"7d05e0a1b2c34d5e8f901a2b3c4d5e61"};
    static inline const SerializableGuid TRMConfigId{"7e1a0000aa0040008000000000000001"};
    static inline const SerializableGuid CaptureCatConfigId{"0c7c0000aa0040008000000000000001"};
    static inline const SerializableGuid ARAConfigId{"a7a00000aa0040008000000000000001"};

    // Builds a new vector on each call, converting each id to a reference. All 21 ids above appear
    // once, though not in the order of their declarations, so find an entry by name and not by
    // position.
    static std::vector<VTAssetReference> Refs() {
        return {StartGameConfigId,          MinigameCollectionConfigId,   LifeRegenerationConfigId,
                SwidgetConfigId,            MinigameLevelRewardsConfigId, StarGalleryConfigId,
                PlayOnConfigId,             SeedColorVariantConfigId,     PlayerProfileConfigId,
                RateUsConfigId,             AdServiceConfigId,            ShopPageLayoutConfigId,
                ColumnSortLayoutConfigId,   LiquidSortViewConfigId,       LiquidSortLayoutConfigId,
                TransitionScreenConfigId,   ScreenTouchAnalyticsConfigId,
                LosePopUpConfigId,          TRMConfigId,
                CaptureCatConfigId,         ARAConfigId};
    }
};

}  // namespace parlor
