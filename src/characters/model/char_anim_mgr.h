#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "characters/model/motion_list.h"
#include "core/system/manager.h"

namespace brisel {

/// Holds the motion lists, and what is fixed about each animation and about skeletons.
class CCharAnimMgr : public IManager {
public:
    static constexpr MulId PACKAGE_ID{0, 4, 3};

    static constexpr FiveCC BONE_Hips{"Hips"};
    static constexpr FiveCC BONE_Spine{"Spine"};
    static constexpr FiveCC BONE_Chest{"Chest"};
    static constexpr FiveCC BONE_Neck{"Neck"};
    static constexpr FiveCC BONE_Head{"Head"};
    static constexpr FiveCC BONE_LHip{"LHip"};
    static constexpr FiveCC BONE_LULeg{"LULeg"};
    static constexpr FiveCC BONE_LLLeg{"LLLeg"};
    static constexpr FiveCC BONE_LFoot{"LFoot"};
    static constexpr FiveCC BONE_RHip{"RHip"};
    static constexpr FiveCC BONE_RULeg{"RULeg"};
    static constexpr FiveCC BONE_RLLeg{"RLLeg"};
    static constexpr FiveCC BONE_RFoot{"RFoot"};
    static constexpr FiveCC BONE_LShrd{"LShrd"};
    static constexpr FiveCC BONE_LArm{"LArm"};
    static constexpr FiveCC BONE_LFArm{"LFArm"};
    static constexpr FiveCC BONE_LHand{"LHand"};
    static constexpr FiveCC BONE_LeftWeapon{"L_Wep"};
    static constexpr FiveCC BONE_RShrd{"RShrd"};
    static constexpr FiveCC BONE_RArm{"RArm"};
    static constexpr FiveCC BONE_RFArm{"RFArm"};
    static constexpr FiveCC BONE_RHand{"RHand"};
    static constexpr FiveCC BONE_RightWeapon{"R_Wep"};
    static constexpr FiveCC BONE_Chain{"chain"};

    CCharAnimMgr();
    ~CCharAnimMgr() override;
    static CCharAnimMgr* Instance() { return m_instance; }

    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE_ID}; }
    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override;

    /// Enters the lists of one file. False for a damaged one, of which only the whole lists are entered.
    bool load(std::span<const uint8_t> bytes);
    /// Null, after an error in the log, for an unknown identifier.
    const t_MotionList* find(uint32_t mId) const;

    /// The cross-fade time in seconds.
    static float getFadeSpeed(e_Animation eAnimation);
    static e_CharAnimLayer getLayer(e_Animation eAnimation);
    /// What plays instead when a model lacks the clip that its motion list names.
    static e_Animation getBackup(e_Animation eAnimation);

private:
    static inline CCharAnimMgr* m_instance = nullptr;

    std::unordered_map<uint32_t, t_MotionList> m_dicMotionList;
};

}  // namespace brisel
