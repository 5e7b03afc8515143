/*
 * Turns a particle record into editable values and back. setup splits the packed flags and angles
 * into fields; play packs them again and starts an effect from the edited record, and the viewer's
 * buttons call these two. The fields win over m_tPE: flags or angles changed there directly are
 * overwritten on play.
 */
#include "effects/particle/particle_emitter.h"

#include "core/maths/angle.h"
#include "core/system/main_system_base.h"
#include "effects/effect_ids.h"
#include "effects/particle/particle_effect_mgr.h"
#include "engine/render/debug_ui.h"

namespace brisel {

void CParticleEmitter::setup(const t_ParticleEffect& tPE) {
    m_tPE = tPE;
    m_tPE.m_mLink = {};
    m_tPE.m_fcBone = {};
    const uint32_t loop = e_EffectFlag::loopOf(tPE.m_flag);
    // A loop field with the whole mask set is taken as ONCE; the cast needs the other loop flags
    // to have the numbers of e_Loop.
    m_loop = loop == e_EffectFlag::Loop_Mask ? e_Loop::ONCE : static_cast<e_Loop>(loop);
    m_bind = (tPE.m_flag & e_EffectFlag::Bind) != 0;
    m_notBindAngle = (tPE.m_flag & e_EffectFlag::NotBindAngle) != 0;
    m_gather = e_EffectFlag::typeOf(tPE.m_flag) == e_EffectFlag::Gather;
    m_minAngle = {Angle::Ang2Deg(tPE.m_minAngleX), Angle::Ang2Deg(tPE.m_minAngleY)};
    m_maxAngle = {Angle::Ang2Deg(tPE.m_maxAngleX), Angle::Ang2Deg(tPE.m_maxAngleY)};
}

void CParticleEmitter::play() {
    // m_lastPlay reads as null once its effect is back in the pool, so this can't stop an effect
    // that serves another emitter by now.
    if (m_lastPlay) m_lastPlay->release();

    m_tPE.m_flag = static_cast<uint32_t>(m_loop) | (m_bind ? e_EffectFlag::Bind : 0) |
                   (m_notBindAngle ? e_EffectFlag::NotBindAngle : 0) | (m_gather ? e_EffectFlag::Gather : 0);
    const auto binary = [](float degrees) { return static_cast<int16_t>(Angle::Deg2Ang(degrees)); };
    m_tPE.m_minAngleX = binary(m_minAngle.x);
    m_tPE.m_minAngleY = binary(m_minAngle.y);
    m_tPE.m_maxAngleX = binary(m_maxAngle.x);
    m_tPE.m_maxAngleY = binary(m_maxAngle.y);

    CParticleEffectMgr* particles = CParticleEffectMgr::Instance();
    // Goes past the manager's play, which would look up the unedited record and return null for an
    // effect that doesn't loop. The id only names a newly made node here.
    m_lastPlay = particles ? particles->generate(m_tPE.m_mId) : nullptr;
    if (m_lastPlay) m_lastPlay->initialize(m_tPE, this, e_AttributeKind::None);
}

void CParticleViewer::created() {
    const Node* emitter = Node::findInScene("Emitter");
    m_cEmitter = emitter ? emitter->componentInTree<CParticleEmitter>() : nullptr;
}

void CParticleViewer::debugUi() {
    constexpr float WIDTH = 140.0f;
    constexpr float ROW = 20.0f;
    constexpr Rect PLAY_BUTTON{10.0f, 10.0f, WIDTH, ROW};
    constexpr Rect LIST{10.0f, 100.0f, WIDTH, 100.0f};
    namespace ui = engine::debug_ui;

    const CMainSystemBase* system = CMainSystemBase::Instance();
    const CParticleEffectMgr* particles = CParticleEffectMgr::Instance();
    if (!system || !system->isInitialized() || !particles || !m_cEmitter) return;
    if (ui::button(PLAY_BUTTON, "Play")) m_cEmitter->play();

    const std::vector<uint32_t> ids = particles->enumrate();
    m_guiPosition = ui::beginScrollView(LIST, m_guiPosition, {WIDTH, ROW * static_cast<float>(ids.size())});
    Rect row{0.0f, 0.0f, WIDTH, ROW};
    for (const uint32_t id : ids) {
        // Choosing a record only fills the fields; it plays at the next press of the button above.
        if (ui::button(row, MulId::ToString(id))) m_cEmitter->setup(*particles->reference(id));
        row.y += ROW;
    }
    ui::endScrollView();
}

}  // namespace brisel
