#pragma once

#include "story/scene/scene_data.h"

// The payloads of event-scene commands. `m_length` is in seconds, and 0 means at once.

namespace brisel {

/// Places a room template on the scene's own stage.
struct t_ChunkMapCreate : Record<t_ChunkMapCreate> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Create;

    MulId m_mMapId;
    int16_t m_x = 0;  ///< the cell of its south-west corner
    int16_t m_y = 0;
    uint8_t m_flgDoor = 0;  ///< bit n opens the template's door on side n

    void fields(auto& io) {
        io.value("m_mMapId", m_mMapId);
        io.value("m_x", m_x);
        io.value("m_y", m_y);
        io.value("m_flgDoor", m_flgDoor);
    }
};

struct t_ChunkMapEffect : Record<t_ChunkMapEffect> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Effect;

    float m_length = 0.0f;  ///< 0: until the scene ends
    MulId m_mEffect;
    t_ScenePosition m_position;
    int16_t m_angle = 0;  ///< not used

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_mEffect", m_mEffect);
        io.value("m_position", m_position);
        io.value("m_angle", m_angle);
    }
};

/// A balloon that points at a place.
struct t_ChunkMapWords : Record<t_ChunkMapWords> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Words;

    float m_length = 0.0f;  ///< how long the scene runs on before it waits for a tap
    MulId m_mWords;
    int8_t m_eKind = 0;  ///< not used
    t_ScenePosition m_position;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_mWords", m_mWords);
        io.value("m_eKind", m_eKind);
        io.value("m_position", m_position);
    }
};

struct t_ChunkMapDoor : Record<t_ChunkMapDoor> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Door;

    MulId m_mDoor;
    bool m_isOpen = false;

    void fields(auto& io) {
        io.value("m_mDoor", m_mDoor);
        io.value("m_isOpen", m_isOpen);
    }
};

/// Opens the name entry and waits for it.
struct t_ChunkMapWindow : Record<t_ChunkMapWindow> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Window;

    MulId m_mWindow;

    void fields(auto& io) { io.value("m_mWindow", m_mWindow); }
};

/// Fades the whole screen; an alpha of 1 covers it.
struct t_ChunkMapFade : Record<t_ChunkMapFade> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Fade;

    float m_length = 0.0f;
    float m_alpha = 0.0f;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_alpha", m_alpha);
    }
};

/// Changes the background and the lighting.
struct t_ChunkMapBG : Record<t_ChunkMapBG> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_BG;

    uint8_t m_type = 0;

    void fields(auto& io) { io.value("m_type", m_type); }
};

struct t_ChunkMapFlag : Record<t_ChunkMapFlag> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Flag;

    uint16_t m_flag = 0;

    void fields(auto& io) { io.value("m_flag", m_flag); }
};

/// A message box with an OK button.
struct t_ChunkMapSysmsg : Record<t_ChunkMapSysmsg> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_Sysmsg;

    float m_length = 0.0f;  ///< the pause when no box comes up
    MulId m_mWords;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_mWords", m_mWords);
    }
};

struct t_ChunkMapEnd : Record<t_ChunkMapEnd> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_End;

    uint16_t m_flag = 0;
    MulId m_mNext;  ///< not used

    void fields(auto& io) {
        io.value("m_flag", m_flag);
        io.value("m_mNext", m_mNext);
    }
};

struct t_ChunkMapBGM : Record<t_ChunkMapBGM> {
    static constexpr uint32_t KIND = t_Scene::ChunkMap_BGM;

    MulId m_mBGM;  ///< 0: the map's own music; 1: silence

    void fields(auto& io) { io.value("m_mBGM", m_mBGM); }
};

/// Moves, turns and zooms at once.
struct t_ChunkCameraSet : Record<t_ChunkCameraSet> {
    static constexpr uint32_t KIND = t_Scene::ChunkCamera_Set;

    float m_length = 0.0f;
    t_ScenePosition m_position;
    t_ScenePosition m_look;
    float m_fov = 0.0f;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_position", m_position);
        io.value("m_look", m_look);
        io.value("m_fov", m_fov);
    }
};

struct t_ChunkCameraMove : Record<t_ChunkCameraMove> {
    static constexpr uint32_t KIND = t_Scene::ChunkCamera_Move;

    float m_length = 0.0f;
    t_ScenePosition m_position;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_position", m_position);
    }
};

struct t_ChunkCameraLook : Record<t_ChunkCameraLook> {
    static constexpr uint32_t KIND = t_Scene::ChunkCamera_Look;

    float m_length = 0.0f;
    t_ScenePosition m_look;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_look", m_look);
    }
};

struct t_ChunkCameraFov : Record<t_ChunkCameraFov> {
    static constexpr uint32_t KIND = t_Scene::ChunkCamera_Fov;

    float m_length = 0.0f;
    float m_fov = 0.0f;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_fov", m_fov);
    }
};

struct t_ChunkCameraShake : Record<t_ChunkCameraShake> {
    static constexpr uint32_t KIND = t_Scene::ChunkCamera_Shake;

    float m_length = 0.0f;
    Vec2 m_delta{0.0f};   ///< the largest shift sideways and up
    float m_bank = 0.0f;  ///< the largest roll, in degrees

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_delta", m_delta);
        io.value("m_bank", m_bank);
    }
};

struct t_ChunkAvatarMove : Record<t_ChunkAvatarMove> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Move;

    float m_length = 0.0f;
    uint32_t m_mMotion = 0;      ///< 0: none
    t_ScenePosition m_position;  ///< an offset with a height makes it fly
    t_ScenePosition m_look;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_mMotion", m_mMotion);
        io.value("m_position", m_position);
        io.value("m_look", m_look);
    }
};

struct t_ChunkAvatarTurn : Record<t_ChunkAvatarTurn> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Turn;

    float m_length = 0.0f;
    uint32_t m_mMotion = 0;  ///< 0: none
    t_ScenePosition m_look;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_mMotion", m_mMotion);
        io.value("m_look", m_look);
    }
};

struct t_ChunkAvatarScale : Record<t_ChunkAvatarScale> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Scale;

    float m_length = 0.0f;
    Vec3 m_scale{0.0f};

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_scale", m_scale);
    }
};

/// Shows or hides the avatar.
struct t_ChunkAvatarActive : Record<t_ChunkAvatarActive> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Active;

    bool m_active = false;

    void fields(auto& io) { io.value("m_active", m_active); }
};

struct t_ChunkAvatarFade : Record<t_ChunkAvatarFade> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Fade;

    float m_length = 0.0f;
    float m_alpha = 0.0f;

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_alpha", m_alpha);
    }
};

/// Shows or hides what the avatar holds.
struct t_ChunkAvatarWeapon : Record<t_ChunkAvatarWeapon> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Weapon;

    bool m_weapon = false;

    void fields(auto& io) { io.value("m_weapon", m_weapon); }
};

struct t_ChunkAvatarMotion : Record<t_ChunkAvatarMotion> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Motion;

    uint32_t m_mMotion = 0;  ///< an `e_Animation`, or above those a motion's code
    float m_speed = 0.0f;

    void fields(auto& io) {
        io.value("m_mMotion", m_mMotion);
        io.value("m_speed", m_speed);
    }
};

struct t_ChunkAvatarSkill : Record<t_ChunkAvatarSkill> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Skill;

    MulId m_mSkill;
    t_ScenePosition m_look;

    void fields(auto& io) {
        io.value("m_mSkill", m_mSkill);
        io.value("m_look", m_look);
    }
};

struct t_ChunkAvatarEffect : Record<t_ChunkAvatarEffect> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Effect;

    float m_length = 0.0f;  ///< 0: until the scene ends
    MulId m_mEffect;
    FiveCC m_fcBone;  ///< 0: played by the model, as a clip's event would be

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_mEffect", m_mEffect);
        io.value("m_fcBone", m_fcBone);
    }
};

struct t_ChunkAvatarWords : Record<t_ChunkAvatarWords> {
    static constexpr uint32_t KIND = t_Scene::ChunkAvatar_Words;

    float m_length = 0.0f;  ///< how long the scene runs on before it waits for a tap
    MulId m_mWords;
    int8_t m_eKind = 0;  ///< not used
    Vec3 m_offset{0.0f};

    void fields(auto& io) {
        io.value("m_length", m_length);
        io.value("m_mWords", m_mWords);
        io.value("m_eKind", m_eKind);
        io.value("m_offset", m_offset);
    }
};

}  // namespace brisel
