/*
 * Builds a model dressed in an equipment set, with its own light, and shows both only while an
 * icon is being drawn. `update` must have found a set first; the begin call then refuses until the
 * model has loaded, and the end call hides model and light again.
 */
#include "items/inventory/equip_set_icon.h"

#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "screens/equipment/figure_camera.h"
#include "items/inventory/equip_item_box.h"

namespace brisel {
namespace {

constexpr Vec3 FIGURE_POSITION{0.1f, -0.8f, 2.0f};
constexpr Vec3 FIGURE_TURN{0.0f, 170.0f, 0.0f};

}  // namespace

int CEquipSetIcon::update(int idxEquipset) {
    COwnData* own = COwnData::Instance();
    m_cEquipItemBox = own ? own->getEquipItemBox(idxEquipset) : nullptr;
    if (!m_cEquipItemBox) return 0;
    const CPlayer* player = currentPlayer();
    m_status = &m_cEquipItemBox->status();
    // Works on the set's own status, not on a copy, so other users of the set see the result.
    CChar::calcStatus(*m_status, player ? &player->magic() : nullptr);
    createFigure();
    createLight();
    return 1;
}

void CEquipSetIcon::createFigure() {
    t_CharShape look;
    // Forced, so the optional always holds a value and a set without a weapon is shown too.
    CCharMgr::createShape(look, *m_cEquipItemBox->enumrate(true));
    if (m_go) m_go->destroyNow();
    m_go = &Node::create("esi");
    m_shape = &m_go->addComponent<CCharShape>();
    m_shape->setCharShape(look);
    m_shape->setLayer(e_LayerId::RenderIcon);
    // Stays hidden until `onBeginRenderIcon`.
    m_shape->setRenderer(false);
    m_shape->setShadowCastMode(engine::ShadowCasting::Off);
    m_go->setPosition(FIGURE_POSITION);
    m_go->setLocalEuler(FIGURE_TURN);
}

void CEquipSetIcon::createLight() {
    // The light doesn't depend on the set, so it is made once and kept, while the figure is
    // rebuilt on each update.
    if (!m_goLight) {
        m_goLight = &Node::create("light");
        lightFigure(*m_goLight, e_Layer::RenderIcon);
    }
    m_goLight->setActive(false);
}

void CEquipSetIcon::release() {
    if (m_go) m_go->destroyNow();
    if (m_goLight) m_goLight->destroyNow();
}

bool CEquipSetIcon::onBeginRenderIcon(CWinCtrlRenderIcon&) {
    if (!isLoaded()) return false;
    m_shape->setAnimation(e_Animation::Idle);
    m_shape->playAnimation();
    // Takes up the idle pose before the renderer is switched on.
    if (engine::Animator* animator = m_shape->anim()) animator->sample();
    m_shape->setRenderer(true);
    m_goLight->setActive(true);
    return true;
}

bool CEquipSetIcon::onEndRenderIcon(CWinCtrlRenderIcon&) {
    if (m_shape) m_shape->setRenderer(false);
    if (m_goLight) m_goLight->setActive(false);
    return false;
}

bool CEquipSetIcon::isLoaded() const {
    return m_shape && m_shape->isLoaded();
}

}  // namespace brisel
