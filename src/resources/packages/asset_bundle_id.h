/*
 * Names the ids of data packages as compile-time constants of three parts each;
 * `CAssetBundleMgr::fileName` turns such an id into the file name by which a package is looked up.
 * The numbers must therefore agree with the packages that the version file lists, or the lookup
 * fails at run time.
 */
#pragma once

#include "core/records/mul_id.h"

namespace brisel {

/// The packages that hold the game's data.
struct AssetBundleId {
    static constexpr MulId Fonts{0, 1, 0};
    static constexpr MulId MessageData{0, 2, 0};
    static constexpr MulId EffectAttribute{0, 3, 0};
    static constexpr MulId ParticleEffect{0, 3, 1};
    static constexpr MulId BillboardEffect{0, 3, 2};
    static constexpr MulId ModelEffect{0, 3, 3};
    static constexpr MulId ModelEffectBin{0, 3, 4};
    // The third part goes from 4 to 11 here, so the next id cannot be found by counting on.
    static constexpr MulId CubeEffect{0, 3, 11};
    static constexpr MulId NpcSrcData{0, 4, 1};
    static constexpr MulId FloorData{0, 4, 2};
    static constexpr MulId MotionTable{0, 4, 3};
    static constexpr MulId EventScene{0, 4, 4};
    static constexpr MulId Story{0, 4, 5};
    static constexpr MulId Quest{0, 4, 6};
    static constexpr MulId ItemSrcData{0, 5, 0};
    static constexpr MulId MagicEffectSrcData{0, 5, 2};
    static constexpr MulId EvolutionData{0, 5, 3};
    static constexpr MulId SkillSrcData{0, 6, 0};
    static constexpr MulId CombinationAttack{0, 6, 2};
    // Its number stands in the third part, with 0 in the middle, unlike its neighbours.
    static constexpr MulId EffectKindSrcData{0, 0, 30};
    static constexpr MulId Sprite{10, 0, 0};
    static constexpr MulId WindowResourceData{0, 14, 0};
    static constexpr MulId Building{10, 100, 0};
    static constexpr MulId SeData{50, 0, 0};
    static constexpr MulId WindowDefaultTexture{100, 0, 1};
    static constexpr MulId WindowIconTexture{100, 100, 0};
    static constexpr MulId WindowCardTexture{100, 200, 0};
};

}  // namespace brisel
