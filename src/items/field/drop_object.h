#pragma once

#include <memory>

#include "core/maths/win_color.h"

namespace brisel {

class CItemDataOne;
class CPlayer;
class CPopDisp;

enum class e_DropType { Gold1, Gold5, Gold10, Gold50, Gold100, Heart, Potion, Bomb, Item };

/// A pickup: it jumps out of a monster, bounces, rests a while, and flies to the player who comes near.
class CDropObject {
public:
    CDropObject(e_DropType eType, const Vec3& pos);
    CDropObject(std::shared_ptr<CItemDataOne> ido, const Vec3& pos);

    /// Advances and draws one frame; false when the pickup is gone.
    bool update();

    /// What a coin is worth; 0 for the rest.
    static int goldOf(e_DropType eType);
    int gold() const { return goldOf(m_eType); }
    /// `Gold1` for every coin.
    e_DropType type() const { return gold() > 0 ? e_DropType::Gold1 : m_eType; }
    const std::shared_ptr<CItemDataOne>& ido() const { return m_ido; }
    const Vec3& position() const { return m_pos; }

private:
    enum class e_Mode { Thrown, Landed, Homing };

    void initialize(e_DropType eType, const Vec3& pos);
    /// True once the player has taken it.
    bool approach(CPlayer& player);
    void giveTo(CPlayer& player) const;
    void draw(CPopDisp& display);
    bool fly();
    void bounceOffCellEdges(const Vec3& from);
    void land(float ground);

    e_DropType m_eType = e_DropType::Gold1;
    e_Mode m_mode = e_Mode::Thrown;
    float m_wait = 0.0f;  ///< seconds of rest left; 0 while it still moves
    Vec3 m_vec;
    Vec3 m_pos;
    float m_idxAnim = 0.0f;
    float m_spdAnim = 0.0f;
    std::shared_ptr<CItemDataOne> m_ido;
    Vec4 m_uv;
    Ref<CPlayer> m_player;
};

}  // namespace brisel
