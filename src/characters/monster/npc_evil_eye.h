#pragma once

#include "characters/monster/npc.h"

namespace brisel {

/// A summoned eye that circles its summoner, then rushes at the player and bursts on touching.
class CNpcEvilEye final : public CNpc {
public:
    /// Where the eye's own values stand among the parameters of the summoning row.
    enum Param : size_t { ORBIT_RADIUS = 2, TILT_SPEED, ORBIT_SPEED, MAX_TILT, ORBIT_SECONDS, PARAM_COUNT };

    using CNpc::CNpc;
    using CNpc::initialize;
    int initialize(CChar& parent, const CNpcStatus& sheet, float range, std::span<const float> params) override;

    void update() override;
    void lateUpdate() override;
    bool updateBodyAngle() override { return false; }
    /// Written when the eye's touch has hurt the player, which is the end of the eye.
    void setBreakawayInterval(float) override;

    bool isTackle() const { return m_isTackle; }

private:
    void orbit();
    void rush();
    void beginRush();

    float m_range = 0.0f;
    int m_angY = 0;
    float m_dangY = 0.0f;
    int m_angX = 0;  ///< Phase of the orbit's rocking.
    float m_dangX = 0.0f;
    float m_slopeMax = 0.0f;
    float m_tmLive = 0.0f;  ///< Left of the orbit, then of the rush.
    bool m_isTackle = false;
};

}  // namespace brisel
