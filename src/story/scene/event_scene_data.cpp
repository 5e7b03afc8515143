/*
 * Turns a scene's raw records into the typed chunks that CEventScene fires. The kind number picks
 * the payload type, the record's bytes are read into it, and the result is stored with its kind
 * and time. The map's creation commands are put in a list of their own, apart from the time line.
 */
#include "story/scene/event_scene_data.h"

#include "map/map.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

// Compares the kind with the KIND of each type in the variant and default-constructs the one that
// matches; with no match the result stays empty. The variant is thus the only list of readable
// kinds. It is passed as a type_identity, so no variant has to be built just to name its types.
template <class... Payload>
std::optional<ChunkPayload> payloadOfKind(uint32_t kind, std::type_identity<std::variant<Payload...>>) {
    std::optional<ChunkPayload> payload;
    ((kind == Payload::KIND ? void(payload.emplace(Payload{})) : void()), ...);
    return payload;
}

}  // namespace

std::optional<ChunkPayload> createChunkPayload(uint32_t kind) {
    return payloadOfKind(kind, std::type_identity<ChunkPayload>());
}

CEventSceneData::CAvatarChunk::CAvatarChunk(const t_SceneAvatar& tAvatar, Chunks aChunk)
    : m_aChunk(std::move(aChunk)),
      m_position(tAvatar.m_position),
      m_look(tAvatar.m_look),
      m_mNpcId(tAvatar.m_mNpcId),
      m_mId(tAvatar.m_mId),
      m_isActive(tAvatar.m_isActive) {}

Vec3 CEventSceneData::CAvatarChunk::position(const Node* trans) const {
    return CEventScene::position(m_position, trans);
}

Quat CEventSceneData::CAvatarChunk::rotation(const Node& trans) const {
    return CEventScene::rotation(m_look, trans);
}

void CEventSceneData::CAvatarChunk::setTransform(Node& trans) const {
    CEventScene::setTransform(trans, m_position, m_look);
}

CEventSceneData::CEventSceneData(const t_Scene& scene)
    : m_mId(scene.m_mId),
      m_mFloorId(scene.m_map.m_mFloorId),
      m_mMapId(scene.m_map.m_mMapId),
      m_posCamera(scene.m_camera.m_position),
      m_lokCamera(scene.m_camera.m_look),
      m_fov(scene.m_camera.m_fov) {
    for (const std::optional<CChunk>& chunk : createChunk(scene.m_map.m_aChunk)) {
        if (!chunk) continue;
        if (chunk->kind() == t_Scene::ChunkMap_Create) {
            // Only the payload is kept, so a creation command loses its time.
            m_aMapCreateChunk.push_back(chunk->data<t_ChunkMapCreate>());
        } else {
            m_aMapChunk.push_back(chunk);
        }
    }
    m_aCameraChunk = createChunk(scene.m_camera.m_aChunk);
    for (const t_SceneAvatar& avatar : scene.m_aAvatar)
        m_aAvatarChunk.emplace_back(avatar, createChunk(avatar.m_aChunk));
}

CEventSceneData::Chunks CEventSceneData::createChunk(std::span<const t_SceneChunk> chunks) {
    Chunks prepared;
    for (const t_SceneChunk& chunk : chunks) {
        // Added before the kind is known, so an unknown kind leaves an empty slot and the others
        // keep their order. The map's list drops such slots; decodeChunk skips them in the
        // camera's and avatars' lists.
        std::optional<CChunk>& slot = prepared.emplace_back();
        std::optional<ChunkPayload> payload = createChunkPayload(chunk.m_chunk);
        if (!payload) {
            log::error("can't find chunk kind:{}", chunk.m_chunk);
            continue;
        }
        // A short payload keeps the fields that fit, and still fires.
        std::visit([&](auto& record) { record.read(chunk.m_data); }, *payload);
        slot.emplace(chunk.m_chunk, chunk.m_time, *payload);
    }
    return prepared;
}

bool CEventSceneData::isNeedNewScene() const {
    // Only the map id counts, not the floor. Without a map the answer is true.
    return !CMap::Instance() || CMap::Instance()->id() != m_mMapId;
}

}  // namespace brisel
