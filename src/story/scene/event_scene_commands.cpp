/*
 * Carries out the commands that have come due. `fire` finds the handler for a chunk's kind in one
 * table, and the handler reads the payload type that belongs to that kind and passes the work to
 * the map, the balloon, a window, the sound or the avatar. Effects go into lists that remember
 * their length, while camera and avatar commands are only begun here and stepped by later updates.
 * Words, windows and message boxes can also hold the clock, through the members that isHeld looks
 * at.
 */
#include "characters/actor/char.h"
#include "characters/model/animation_event.h"
#include "characters/model/char_shape.h"
#include "combat/battle.h"
#include "core/save/own_data.h"
#include "core/system/fade_screen.h"
#include "core/system/main_system_base.h"
#include "effects/effect_mgr.h"
#include "effects/play_effect.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "mapobjects/doors/locks.h"
#include "resources/sound/sound_effect_mgr.h"
#include "screens/system/win_name_edit.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_avatar.h"
#include "ui/message_box.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

// The upper part that the kinds of avatar commands share. `fire` turns such a chunk away when it
// comes without an avatar, which is why the registChunkAvatar handlers use the pointer untested; a
// new avatar command must keep to this range.
constexpr uint32_t AVATAR_KIND_UPPER = 3;
constexpr int SYSMSG_BOX_ID = 1;
constexpr uint32_t BGM_OF_MAP = 0;
constexpr uint32_t BGM_SILENCE = 1;

void raiseFlag(uint16_t flag) {
    COwnData* own = COwnData::Instance();
    if (!own) return;
    own->setFlag(flag);
    // Runs after the flag is set, so that the level is worked out with the flag in place.
    own->calcTreasureLevel(true);
}

}  // namespace

void CEventScene::fire(const CChunk& chunk, CAvatar* avatar) {
    // A new command needs a row here as well as a payload type. ChunkMap_Create has no row,
    // because CEventSceneData takes those chunks out of the time line. A kind without a row is
    // logged once, since decodeChunk empties the slot all the same.
    static constexpr std::pair<uint32_t, dlRegistChunk> HANDLERS[] = {
        {t_Scene::ChunkMap_Effect, &CEventScene::registChunkMap_Effect},
        {t_Scene::ChunkMap_Words, &CEventScene::registChunkMap_Words},
        {t_Scene::ChunkMap_Door, &CEventScene::registChunkMap_Door},
        {t_Scene::ChunkMap_Window, &CEventScene::registChunkMap_Window},
        {t_Scene::ChunkMap_Fade, &CEventScene::registChunkMap_Fade},
        {t_Scene::ChunkMap_BG, &CEventScene::registChunkMap_BG},
        {t_Scene::ChunkMap_Flag, &CEventScene::registChunkMap_Flag},
        {t_Scene::ChunkMap_Sysmsg, &CEventScene::registChunkMap_Sysmsg},
        {t_Scene::ChunkMap_End, &CEventScene::registChunkMap_End},
        {t_Scene::ChunkMap_BGM, &CEventScene::registChunkMap_BGM},
        {t_Scene::ChunkCamera_Set, &CEventScene::registChunkCamera_Set},
        {t_Scene::ChunkCamera_Move, &CEventScene::registChunkCamera_Move},
        {t_Scene::ChunkCamera_Look, &CEventScene::registChunkCamera_Look},
        {t_Scene::ChunkCamera_Fov, &CEventScene::registChunkCamera_Fov},
        {t_Scene::ChunkCamera_Shake, &CEventScene::registChunkCamera_Shake},
        {t_Scene::ChunkAvatar_Move, &CEventScene::registChunkAvatar_Move},
        {t_Scene::ChunkAvatar_Turn, &CEventScene::registChunkAvatar_Turn},
        {t_Scene::ChunkAvatar_Scale, &CEventScene::registChunkAvatar_Scale},
        {t_Scene::ChunkAvatar_Active, &CEventScene::registChunkAvatar_Active},
        {t_Scene::ChunkAvatar_Fade, &CEventScene::registChunkAvatar_Fade},
        {t_Scene::ChunkAvatar_Weapon, &CEventScene::registChunkAvatar_Weapon},
        {t_Scene::ChunkAvatar_Motion, &CEventScene::registChunkAvatar_Motion},
        {t_Scene::ChunkAvatar_Skill, &CEventScene::registChunkAvatar_Skill},
        {t_Scene::ChunkAvatar_Effect, &CEventScene::registChunkAvatar_Effect},
        {t_Scene::ChunkAvatar_Words, &CEventScene::registChunkAvatar_Words},
    };
    const auto handler = std::ranges::find(HANDLERS, chunk.kind(), &std::pair<uint32_t, dlRegistChunk>::first);
    if (handler == std::end(HANDLERS)) {
        log::error("can't find chunk kind:{:08x}", chunk.kind());
    } else if (!avatar && MulId(chunk.kind()).Upper() == AVATAR_KIND_UPPER) {
        log::error("avatar chunk without an avatar:{:08x}", chunk.kind());
    } else {
        (this->*handler->second)(chunk, avatar);
    }
}

void CEventScene::showWords(const CChunk& chunk, uint32_t mWords, Node* bind, const Vec3& offset, float wait) {
    m_cWordsBalloon->setCaption(CMessage::eventscene->find(mWords), bind, offset, wait);
    // Whatever lies later on the time line waits for the tap, even if the clock has just passed it.
    if (m_cWordsBalloon->isStopped()) m_time = chunk.time();
}

void CEventScene::registChunkMap_Effect(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkMapEffect>();
    // The place is worked out once, against the camera's node as it stands now; later camera moves
    // don't change it.
    m_lstEffect.add(playEffect(command.m_mEffect, position(command.m_position, m_transform)), command.m_length);
}

void CEventScene::registChunkMap_Words(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkMapWords>();
    // No node is bound here, so the offset argument carries a finished position. The avatar's
    // words do the opposite and pass their node with a plain offset.
    showWords(chunk, command.m_mWords, nullptr, position(command.m_position, m_transform), command.m_length);
}

void CEventScene::registChunkMap_Door(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkMapDoor>();
    const CArea* area = CMap::Instance()->getArea();
    const CAreaMesh* mesh = area ? area->areamesh() : nullptr;
    // Without an area, a mesh or a door of that id, the command passes silently.
    if (CDoorForFlag* door = mesh ? mesh->search<CDoorForFlag>(command.m_mDoor) : nullptr) {
        door->setEventSceneOpen(command.m_isOpen);
    }
}

void CEventScene::registChunkMap_Window(const CChunk& chunk, CAvatar*) {
    // The earlier window is closed and forgotten before the id is looked at, so an unsupported id
    // leaves no window behind and the scene isn't held. A supported one holds it until the window
    // is closed.
    if (m_cWindow && !m_cWindow->isClose()) m_cWindow->close();
    m_cWindow = nullptr;
    const MulId id = chunk.data<t_ChunkMapWindow>().m_mWindow;
    if (id == CWinNameEditBase::windowId) {
        m_cWindow = CWinNameEditBase::create(nullptr);
    } else {
        log::error("this window is not support!!:{}", id);
    }
}

void CEventScene::registChunkMap_Fade(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkMapFade>();
    if (CFadeScreen* fade = CMainSystemBase::Instance()->fadeScreen())
        fade->startFade(command.m_alpha, command.m_length);
}

void CEventScene::registChunkMap_BG(const CChunk& chunk, CAvatar*) {
    CMap::Instance()->setBackground(true, chunk.data<t_ChunkMapBG>().m_type);
}

void CEventScene::registChunkMap_Flag(const CChunk& chunk, CAvatar*) {
    raiseFlag(chunk.data<t_ChunkMapFlag>().m_flag);
}

void CEventScene::registChunkMap_Sysmsg(const CChunk& chunk, CAvatar*) {
    const auto& command = chunk.data<t_ChunkMapSysmsg>();
    if (m_winSysmsg && !m_winSysmsg->isClose()) m_winSysmsg->close();
    m_winSysmsg = CMessageBox::create(CMessage::eventscene->text(command.m_mWords), CMessageBox::e_Type::Ok,
                                      SYSMSG_BOX_ID, CMessageBox::bind(this, &CEventScene::onSysmsg));
    // Set after the old box is closed, because onSysmsg zeroes the wait, and a late answer from
    // that box would wipe out the new one. While the new box is open, isHeld stops the tick before
    // the countdown; a length above dt also keeps the clock still in the tick that fires the
    // command.
    m_tmSysmsg = command.m_length;
}

// Reached from the box's own answer and from isHeld, which finds the box closed or gone. Both mean
// the same, so the arguments are ignored, and a second call does no harm.
bool CEventScene::onSysmsg(e_MessageBoxKind, int) {
    m_winSysmsg = nullptr;
    m_tmSysmsg = 0.0f;
    return true;
}

void CEventScene::registChunkMap_End(const CChunk& chunk, CAvatar*) {
    // A scene played in the viewer doesn't raise its end flag. Otherwise the flag is raised first,
    // so it is already set when the stage is left.
    if (!m_isViewer) raiseFlag(chunk.data<t_ChunkMapEnd>().m_flag);
    leaveStage();
}

void CEventScene::registChunkMap_BGM(const CChunk& chunk, CAvatar*) {
    CSoundEffectMgr* sound = CSoundEffectMgr::Instance();
    if (!sound) return;
    // Two values are set apart: 0 returns to the map's own music, and 1 reaches playBgm as 0. Any
    // other value is passed on as it is, so 7 plays 7.
    const uint32_t music = chunk.data<t_ChunkMapBGM>().m_mBGM;
    if (music == BGM_OF_MAP) {
        CMap::Instance()->playBgm();
    } else {
        sound->playBgm(music == BGM_SILENCE ? 0 : music, true, 1.0f);
    }
}

void CEventScene::registChunkAvatar_Move(const CChunk& chunk, CAvatar* avatar) {
    avatar->move(chunk);
}

void CEventScene::registChunkAvatar_Turn(const CChunk& chunk, CAvatar* avatar) {
    avatar->turn(chunk);
}

void CEventScene::registChunkAvatar_Scale(const CChunk& chunk, CAvatar* avatar) {
    avatar->scale(chunk);
}

void CEventScene::registChunkAvatar_Active(const CChunk& chunk, CAvatar* avatar) {
    // Hides the shape alone; the avatar stays in the list and its later commands still fire.
    avatar->shape().setHide(!chunk.data<t_ChunkAvatarActive>().m_active);
}

void CEventScene::registChunkAvatar_Fade(const CChunk& chunk, CAvatar* avatar) {
    avatar->fade(chunk);
}

void CEventScene::registChunkAvatar_Weapon(const CChunk& chunk, CAvatar* avatar) {
    avatar->shape().setHideWeapon(!chunk.data<t_ChunkAvatarWeapon>().m_weapon);
}

void CEventScene::registChunkAvatar_Motion(const CChunk& chunk, CAvatar* avatar) {
    // The clock starts at 0 and gets its first dt only after the due commands have fired, so
    // comparing with exactly zero picks out the opening tick.
    const auto& command = chunk.data<t_ChunkAvatarMotion>();
    // The pose in which the scene opens has nothing to blend from.
    avatar->setMotion(command.m_mMotion, command.m_speed, m_time == 0.0f ? 0.0f : TABLE_CROSS_FADE);
}

void CEventScene::registChunkAvatar_Skill(const CChunk& chunk, CAvatar* avatar) {
    const auto& command = chunk.data<t_ChunkAvatarSkill>();
    avatar->chr().battle().useSkill(command.m_mSkill, position(command.m_look, &avatar->transform()), 1.0f);
}

void CEventScene::registChunkAvatar_Effect(const CChunk& chunk, CAvatar* avatar) {
    const auto& command = chunk.data<t_ChunkAvatarEffect>();
    CChar& chr = avatar->chr();
    // A nonzero m_fcBone plays the effect through the effect manager, on the character and with
    // its attribute. Zero leaves it to the model's animation event, and without one nothing plays.
    // Either way the effect joins the avatar's own list, not the scene's.
    if (command.m_fcBone != 0) {
        avatar->effects().add(CEffectMgr::Instance()->play(command.m_mEffect, &chr, chr.attribute()), command.m_length);
    } else if (CAnimationEvent* model = avatar->shape().animationEvent()) {
        avatar->effects().add(model->play(command.m_mEffect), command.m_length);
    }
}

void CEventScene::registChunkAvatar_Words(const CChunk& chunk, CAvatar* avatar) {
    const auto& command = chunk.data<t_ChunkAvatarWords>();
    showWords(chunk, command.m_mWords, &avatar->transform(), command.m_offset, command.m_length);
}

}  // namespace brisel
