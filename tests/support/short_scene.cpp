/*
 * Builds a minimal event scene in memory and hands its encoded form to the scene manager. The
 * scene has either a stage of its own or a given map, and in both cases its last chunk carries the
 * flag.
 */
#include "support/short_scene.h"

#include "map/cell_codes.h"
#include "story/scene/event_scene_data_mgr.h"
#include "story/scene/scene_chunks.h"
#include "story/scene/scene_data.h"
#include "support/item_tables.h"

namespace brisel::test {
namespace {

constexpr MulId SHORT_SCENE{99, 0, 0};
constexpr MulId SHORT_SCENE_IN_PLACE{99, 0, 1};
constexpr MulId STAGE_FLOOR{255, 60, 1};
constexpr MulId STAGE_ROOM{60, 0, 1};
constexpr float LENGTH = 0.5f;
/// One in place outlasts the fades around its start.
constexpr float IN_PLACE_LENGTH = 3.0f;

// Wraps a payload as a chunk, taking the kind from the payload's type so that the two can't
// disagree.
template <class Payload>
t_SceneChunk chunk(float time, const Payload& payload) {
    return {{}, Payload::KIND, time, encoded(payload)};
}

}  // namespace

MulId loadShortScene(uint16_t flag, MulId inPlaceOn) {
    t_Scene scene;
    scene.m_mId = inPlaceOn != MulId() ? SHORT_SCENE_IN_PLACE : SHORT_SCENE;
    if (inPlaceOn != MulId()) {
        scene.m_map.m_mMapId = inPlaceOn;
        scene.m_map.m_aChunk = {chunk(IN_PLACE_LENGTH, t_ChunkMapEnd{{}, flag, {}})};
    } else {
        // The camera is tied to the event position numbered 1.
        const t_ScenePosition marker{{}, MulId(255, CellCodes::GRID_TYPE_EVENT_POS, 1), {}};
        scene.m_camera = {{}, {{}, marker.m_mId, {0.0f, 8.0f, -12.0f}}, marker, 50.0f, {}};
        scene.m_map.m_mFloorId = STAGE_FLOOR;
        // The room is created at 0 s, and the end follows at 0.5 s.
        scene.m_map.m_aChunk = {chunk(0.0f, t_ChunkMapCreate{{}, STAGE_ROOM, 0, 0, 0}),
                                chunk(LENGTH, t_ChunkMapEnd{{}, flag, {}})};
    }
    CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {scene}}));
    return scene.m_mId;
}

}  // namespace brisel::test
