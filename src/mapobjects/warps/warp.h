#pragma once

#include "characters/actor/collide_protocol.h"
#include "mapobjects/close_look.h"
#include "mapobjects/map_object_base.h"
#include "resources/sound/sound_ids.h"
#include "ui/message_box_receiver.h"

namespace brisel {

/// Stairs, an entrance, an exit or a warp point: walks the player in and enters another map behind a fade.
/// The cell's type says where it leads.
class CWarp : public CMapObjectBase, public ICollideObject {
public:
    /// The lower part of a floor's identifier that makes the player arrive at those stairs.
    static constexpr uint32_t UPSTAIRS = 0xFFFE;
    static constexpr uint32_t DOWNSTAIRS = 0xFFFF;

    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { updateState(); }
    void enter(IObject& obj, Vec3 power) override;

    /// Aims at the place on the world map where a dungeon, building, warp point or gate lets the player out.
    void setWarp(uint8_t type, uint32_t warpId);
    /// 0 when it leads nowhere.
    uint32_t target() const { return m_mWarp; }
    /// Starts the walk and the fade. False without a player or a target.
    virtual bool warp();
    /// Freeze and wake the area and the player.
    virtual void stop();
    virtual void restart();
    virtual bool dlErrorMB(e_MessageBoxKind /*eKind*/, int /*iMsgBoxId*/) { return true; }

    void readValues(const engine::Values& values) override;
    void created() override;
    void tick() override;

protected:
    void remember(uint32_t mMap, int dir, ObjectParams param);
    /// From now on the warp shows only while the flags from that parameter on hold.
    void appearByFlags(int idxParam);
    void updateState();
    void playSound() const;
    static bool isFading();
    /// A map entry or an event scene has the next change of scene, and a warp must neither begin nor enter its map.
    static bool isSceneChangeTaken();
    void enterTarget() const;

    int m_dir = 0;
    std::vector<uint16_t> m_param;
    bool m_isActive = true;
    CloseLook m_look{"the door"};

private:
    bool aim(uint8_t type);
    void aimOutOfDungeon();

    Ref<Node> m_goAnimation;  ///< plays its clip "open" when the warp starts
    uint32_t m_mWarp = 0;
    uint8_t m_dirWarp = 0;
    Vec3 m_posWarp;
    int m_idxCheckParam = -1;
    std::vector<Ref<Component>> m_aComponent;
    uint32_t m_mSE = c_SE::Warp;
};

}  // namespace brisel
