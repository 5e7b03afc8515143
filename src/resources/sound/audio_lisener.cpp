/*
 * Each tick copies the position of the camera or the player to the component's own node.
 */
#include "resources/sound/audio_lisener.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "engine/render/camera.h"
#include "story/scene/event_scene.h"

namespace brisel {

void CAudioLisener::created() {
    if (const engine::Camera* camera = engine::Camera::main()) m_camera = &camera->node();
}

void CAudioLisener::tick() {
    if (CEventScene::Instance()) {
        if (m_camera) node().setPosition(m_camera->position());
        return;
    }
    // The player may appear later than this component, so the lookup repeats until it succeeds;
    // until then the node stays put.
    if (!m_player && CCharMgr::Instance()) m_player = CCharMgr::Instance()->player();
    if (m_player) node().setPosition(m_player->position());
}

}  // namespace brisel
