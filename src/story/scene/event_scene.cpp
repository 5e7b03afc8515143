/*
 * Runs the scene's time line on the fixed tick. Each tick checks whether something holds the
 * scene, takes off the camera shake, fires the commands that are due, then updates avatars and
 * camera. The clock moves last, so commands are compared with the time at which the tick began.
 */
#include "story/scene/event_scene.h"

#include "characters/actor/char.h"
#include "map/map.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_avatar.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr uint32_t EVERY_KIND = 0;

}  // namespace

CEventScene::CEventScene() = default;
CEventScene::~CEventScene() = default;

CChar* CEventScene::player() const {
    return m_player;
}

CWinWordsBalloon* CEventScene::balloon() const {
    return m_cWordsBalloon;
}

CChar* CEventScene::findChar(uint32_t mId) const {
    if (const auto found = m_dcChar.find(mId); found != m_dcChar.end()) return found->second;
    log::error("can't find char in event scene:{}", MulId(mId));
    return nullptr;
}

void CEventScene::tick() {
    if (CMap* map = CMap::Instance()) map->update();
}

void CEventScene::fixedTick() {
    if (isHeld()) return;
    if (m_chkCameraShake) steadyCamera();
    fireDueChunks();

    // Words fired a moment ago may have stopped the balloon. Avatars and camera are then still
    // updated at the set-back time, but with a zero step.
    const float dt = m_cWordsBalloon->isStopped() ? 0.0f : deltaTime();
    for (const auto& avatar : m_aAvatar) avatar->update(m_time, dt);
    updateCameraChunk();
    if (dt == 0.0f) return;

    // With 3 s left and a dt of 0.02, 2.98 remains and the clock stays put for this tick, though
    // the avatars have had their dt.
    m_tmSysmsg = std::max(m_tmSysmsg - dt, 0.0f);
    if (m_tmSysmsg > 0.0f) return;
    m_time += dt;
    m_lstEffect.update(dt);
}

bool CEventScene::isHeld() {
    if (m_IsLoading || !m_camera || !m_cWordsBalloon || m_cWordsBalloon->isStopped()) return true;
    if (m_cWindow && !m_cWindow->isClose()) return true;
    m_cWindow = nullptr;
    if (m_winSysmsg && !m_winSysmsg->isClose()) return true;
    // Covers a box that closed or was destroyed with its reference still kept; onSysmsg clears
    // both reference and wait.
    if (m_winSysmsg || m_winSysmsg.isDestroyed()) onSysmsg(e_MessageBoxKind::Cancel, 0);
    return false;
}

void CEventScene::fireDueChunks() {
    // Words come first: they may set the clock back, and so hold up the rest.
    for (const auto& avatar : m_aAvatar) decodeChunk(avatar->chunks(), avatar.get(), t_Scene::ChunkAvatar_Words);
    decodeChunk(m_aChunkMap, nullptr, t_Scene::ChunkMap_Words);
    for (const auto& avatar : m_aAvatar) decodeChunk(avatar->chunks(), avatar.get(), EVERY_KIND);
    decodeChunk(m_aChunkMap, nullptr, EVERY_KIND);
    decodeChunk(m_aChunkCamera, nullptr, EVERY_KIND);
}

// Each command fires once: its slot is emptied, not erased, and only after `fire` has finished
// reading the chunk.
void CEventScene::decodeChunk(CEventSceneData::Chunks& chunks, CAvatar* avatar, uint32_t kindChunk) {
    for (std::optional<CChunk>& slot : chunks) {
        const bool isDue = slot && slot->time() <= m_time && (kindChunk == EVERY_KIND || slot->kind() == kindChunk);
        if (!isDue || (avatar && !avatar->exists())) continue;
        fire(*slot, avatar);
        slot.reset();
    }
}

}  // namespace brisel
