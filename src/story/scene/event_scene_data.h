#pragma once

#include <optional>
#include <variant>

#include "story/scene/scene_chunks.h"

namespace brisel {

/// The payload of any command.
using ChunkPayload =
    std::variant<t_ChunkMapCreate, t_ChunkMapEffect, t_ChunkMapWords, t_ChunkMapDoor, t_ChunkMapWindow, t_ChunkMapFade,
                 t_ChunkMapBG, t_ChunkMapFlag, t_ChunkMapSysmsg, t_ChunkMapEnd, t_ChunkMapBGM, t_ChunkCameraSet,
                 t_ChunkCameraMove, t_ChunkCameraLook, t_ChunkCameraFov, t_ChunkCameraShake, t_ChunkAvatarMove,
                 t_ChunkAvatarTurn, t_ChunkAvatarScale, t_ChunkAvatarActive, t_ChunkAvatarFade, t_ChunkAvatarWeapon,
                 t_ChunkAvatarMotion, t_ChunkAvatarSkill, t_ChunkAvatarEffect, t_ChunkAvatarWords>;

/// An empty payload of that kind; none for an unknown kind.
std::optional<ChunkPayload> createChunkPayload(uint32_t kind);

/// An event scene with its commands decoded, ready to be played any number of times.
class CEventSceneData {
public:
    class CChunk {
    public:
        CChunk(uint32_t kind, float time, const ChunkPayload& payload)
            : m_iSerializable(payload), m_kind(kind), m_time(time) {}

        uint32_t kind() const { return m_kind; }
        float time() const { return m_time; }
        /// The payload, as the record that the kind names.
        template <class Payload>
        const Payload& data() const {
            return std::get<Payload>(m_iSerializable);
        }

    private:
        ChunkPayload m_iSerializable;
        uint32_t m_kind;
        float m_time;
    };

    /// A time line in the file's order. A slot is empty when its kind is unknown, or once it has fired.
    using Chunks = std::vector<std::optional<CChunk>>;

    class CAvatarChunk {
    public:
        CAvatarChunk(const t_SceneAvatar& tAvatar, Chunks aChunk);

        uint32_t id() const { return m_mId; }
        uint32_t npcId() const { return m_mNpcId; }
        bool isActive() const { return m_isActive; }
        const Chunks& chunks() const { return m_aChunk; }
        bool isFly() const { return m_position.m_offset.y > 0.0f; }
        bool isDive() const { return m_position.m_offset.y < 0.0f; }

        /// Where the avatar starts, and how it faces from `trans`.
        Vec3 position(const Node* trans) const;
        Quat rotation(const Node& trans) const;
        void setTransform(Node& trans) const;

    private:
        Chunks m_aChunk;
        t_ScenePosition m_position;
        t_ScenePosition m_look;
        uint32_t m_mNpcId;
        uint32_t m_mId;
        bool m_isActive;
    };

    explicit CEventSceneData(const t_Scene& scene);

    static Chunks createChunk(std::span<const t_SceneChunk> chunks);

    uint32_t id() const { return m_mId; }
    uint32_t floorId() const { return m_mFloorId; }
    const Chunks& mapchunks() const { return m_aMapChunk; }
    const std::vector<t_ChunkMapCreate>& mapcreatechunks() const { return m_aMapCreateChunk; }
    const Chunks& camerachunks() const { return m_aCameraChunk; }
    const std::vector<CAvatarChunk>& avatars() const { return m_aAvatarChunk; }
    const t_ScenePosition& position() const { return m_posCamera; }
    const t_ScenePosition& look() const { return m_lokCamera; }
    float fov() const { return m_fov; }

    /// Whether the scene's map is not the one now loaded, so that it cannot play in place.
    bool isNeedNewScene() const;
    /// Whether the scene builds no map of its own.
    bool isSeamless() const { return m_aMapCreateChunk.empty(); }

private:
    uint32_t m_mId;
    uint32_t m_mFloorId;
    uint32_t m_mMapId;
    Chunks m_aMapChunk;
    std::vector<t_ChunkMapCreate> m_aMapCreateChunk;
    Chunks m_aCameraChunk;
    t_ScenePosition m_posCamera;
    t_ScenePosition m_lokCamera;
    float m_fov;
    std::vector<CAvatarChunk> m_aAvatarChunk;
};

}  // namespace brisel
