#pragma once

#include <vector>

#include "core/records/record.h"
#include "items/item_kinds.h"

namespace brisel {

/// One body part or accessory: a model, a mesh inside it and two colours (0xAARRGGBB).
struct t_ModelId : Record<t_ModelId> {
    MulId m_mId;      ///< 0: no part
    FiveCC m_fcMesh;  ///< 0: the model's first skinned mesh
    uint32_t m_color0 = 0;
    uint32_t m_color1 = 0;

    bool operator==(const t_ModelId&) const = default;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_fcMesh", m_fcMesh);
        io.value("m_color0", m_color0);
        io.value("m_color1", m_color1);
    }
};

/// A rigid model that hangs on a bone.
struct t_AccesoryId : Record<t_AccesoryId> {
    t_ModelId m_model;
    /// The bone's `FiveCC`, then optionally its rotation: 1024ths of a turn about x, y and z in bits 20, 10 and 0.
    std::vector<uint32_t> m_boneinfo;

    bool operator==(const t_AccesoryId&) const = default;

    void fields(auto& io) {
        io.value("m_model", m_model);
        io.list("m_boneinfo", m_boneinfo, COUNT_8, AS_FIVE_CC);
    }
};

/// Everything that says what a character looks like.
struct t_CharShape : Record<t_CharShape> {
    static constexpr MulId PlayerHierarchy{1, 0, 0};
    static constexpr MulId PlayerHead{1, 8, 10000};
    static constexpr MulId PlayerBody{1, 1, 10000};

    MulId m_mHierarchy;  ///< the skeleton
    MulId m_mMotionList;
    std::vector<t_ModelId> m_aModel;
    std::vector<t_AccesoryId> m_aAccesory;
    uint32_t m_color2 = 0;
    uint32_t m_color3 = 0;
    e_WeaponType m_weaponType = e_WeaponType::None;
    float m_heightScale = 1.0f;

    bool operator==(const t_CharShape&) const = default;

    void fields(auto& io) {
        io.value("m_mHierarchy", m_mHierarchy);
        io.value("m_mMotionList", m_mMotionList);
        io.list("m_aModel", m_aModel, COUNT_8.atMost(32));
        io.list("m_aAccesory", m_aAccesory, COUNT_8.atMost(4));
        io.value("m_color2", m_color2);
        io.value("m_color3", m_color3);
        io.value("m_weaponType", m_weaponType, AS_S8);
        io.value("m_heightScale", m_heightScale);
    }
};

}  // namespace brisel
