#pragma once

#include "core/records/record.h"

namespace brisel {

/// A point of an event scene: an offset from something that `m_mId` names.
struct t_ScenePosition : Record<t_ScenePosition> {
    /// Not a point: the direction in which the reference node faces.
    static constexpr MulId FACING{};
    /// The reference node: the camera for map and camera commands, the avatar for its own.
    static constexpr MulId RELATIVE{255, 0, 0};
    static constexpr MulId PLAYER{255, 0, 65535};
    /// The upper part of the two above and of the map's registered positions. Other identifiers are avatars.
    static constexpr uint32_t RESERVED_UPPER = 255;

    MulId m_mId;
    Vec3 m_offset{0.0f};

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_offset", m_offset);
    }
};

/// One command of a time line; its kind says which record the payload holds.
struct t_SceneChunk : Record<t_SceneChunk> {
    uint32_t m_chunk = 0;
    float m_time = 0.0f;
    std::vector<uint8_t> m_data;

    void fields(auto& io) {
        io.value("m_chunk", m_chunk);
        io.value("m_time", m_time);
        io.list("m_data", m_data, COUNT_16);
    }
};

struct t_SceneMap : Record<t_SceneMap> {
    MulId m_mFloorId;  ///< the floor data for a stage of the scene's own
    MulId m_mMapId;    ///< on this map the scene plays in place
    std::vector<t_SceneChunk> m_aChunk;

    void fields(auto& io) {
        io.value("m_mFloorId", m_mFloorId);
        io.value("m_mMapId", m_mMapId);
        io.list("m_aChunk", m_aChunk, COUNT_16);
    }
};

struct t_SceneCamera : Record<t_SceneCamera> {
    t_ScenePosition m_position;
    t_ScenePosition m_look;
    float m_fov = 0.0f;
    std::vector<t_SceneChunk> m_aChunk;

    void fields(auto& io) {
        io.value("m_position", m_position);
        io.value("m_look", m_look);
        io.value("m_fov", m_fov);
        io.list("m_aChunk", m_aChunk, COUNT_16);
    }
};

struct t_SceneAvatar : Record<t_SceneAvatar> {
    MulId m_mId;     ///< its name within the scene
    MulId m_mNpcId;  ///< who plays it: somebody on the map with this data, or else a new character
    bool m_isActive = false;
    t_ScenePosition m_position;
    t_ScenePosition m_look;
    std::vector<t_SceneChunk> m_aChunk;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mNpcId", m_mNpcId);
        io.value("m_isActive", m_isActive);
        io.value("m_position", m_position);
        io.value("m_look", m_look);
        io.list("m_aChunk", m_aChunk, COUNT_16);
    }
};

/// An event scene: time lines for the map, the camera and each avatar. A ".scb" file holds one.
struct t_Scene : Record<t_Scene> {
    static constexpr uint32_t MAP_DEF = 0xFF000000;
    static constexpr uint32_t CAMERA_DEF = 0xFF000001;
    static constexpr uint32_t AVATAR_DEF = 0xFF000002;

    static constexpr uint32_t ChunkMap_Create = 0x01000001;
    static constexpr uint32_t ChunkMap_Effect = 0x01000002;
    static constexpr uint32_t ChunkMap_Words = 0x01000003;
    static constexpr uint32_t ChunkMap_Door = 0x01000004;
    static constexpr uint32_t ChunkMap_Window = 0x01000005;
    static constexpr uint32_t ChunkMap_Fade = 0x01000006;
    static constexpr uint32_t ChunkMap_BG = 0x01000007;
    static constexpr uint32_t ChunkMap_Flag = 0x01000008;
    static constexpr uint32_t ChunkMap_Sysmsg = 0x01000009;
    static constexpr uint32_t ChunkMap_End = 0x01000010;
    static constexpr uint32_t ChunkMap_BGM = 0x01000011;
    static constexpr uint32_t ChunkCamera_Set = 0x02000001;
    static constexpr uint32_t ChunkCamera_Move = 0x02000002;
    static constexpr uint32_t ChunkCamera_Look = 0x02000004;
    static constexpr uint32_t ChunkCamera_Fov = 0x02000005;
    static constexpr uint32_t ChunkCamera_Shake = 0x02000006;
    static constexpr uint32_t ChunkAvatar_Move = 0x03000001;
    static constexpr uint32_t ChunkAvatar_Turn = 0x03000002;
    static constexpr uint32_t ChunkAvatar_Scale = 0x03000003;
    static constexpr uint32_t ChunkAvatar_Active = 0x03000004;
    static constexpr uint32_t ChunkAvatar_Fade = 0x03000005;
    static constexpr uint32_t ChunkAvatar_Weapon = 0x03000006;
    static constexpr uint32_t ChunkAvatar_Motion = 0x03000010;
    static constexpr uint32_t ChunkAvatar_Skill = 0x03000011;
    static constexpr uint32_t ChunkAvatar_Effect = 0x03000012;
    static constexpr uint32_t ChunkAvatar_Words = 0x03000013;

    MulId m_mId;
    t_SceneMap m_map;
    t_SceneCamera m_camera;
    std::vector<t_SceneAvatar> m_aAvatar;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_map", m_map);
        io.value("m_camera", m_camera);
        io.list("m_aAvatar", m_aAvatar, COUNT_8);
    }
};

/// A file of the event-scene package.
struct t_SceneHeader : Record<t_SceneHeader> {
    std::vector<t_Scene> m_aScene;

    void fields(auto& io) { io.list("m_aScene", m_aScene, COUNT_16); }
};

}  // namespace brisel
