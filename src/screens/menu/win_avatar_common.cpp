/*
 * Builds a figure and a light of its own on one layer and limits the render control's camera to
 * that layer. The first initialize creates the figure's node and later ones reuse it, while the
 * light is made anew each time. Refresh then dresses the figure from the equipment set chosen by
 * the index.
 */
#include "screens/menu/win_avatar_common.h"

#include "characters/model/char_shape.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "engine/render/camera.h"
#include "items/inventory/equip_item_box.h"
#include "screens/equipment/figure_camera.h"
#include "ui/controls/ctrl_render.h"

namespace brisel {

void CWinAvatarCommon::initialize(CWinCtrlRender* cRender, int idx, e_LayerId layerId) {
    constexpr Vec3 FIGURE_POSITION{0.0f, -0.8f, 2.0f};

    if (!m_go) {
        m_go = &Node::create("Avatar");
        m_cShape = &m_go->addComponent<CCharShape>();
    }
    if (!COwnData::Instance()) return;
    m_cEIB = COwnData::Instance()->getEquipItemBox(idx);

    m_cShape->setLayer(layerId);
    m_cShape->setPosition(FIGURE_POSITION);
    m_cShape->setRotation(engine::fromEuler(0.0f, 180.0f, 0.0f));
    m_cShape->setShadowCastMode(engine::ShadowCasting::Off);

    // Layer 5, say, gives the mask 32; camera and light get the same one.
    const uint32_t layerMask = 1u << layerId;
    if (cRender && cRender->camera()) {
        cRender->camera()->layers = layerMask;
        frameFigure(*cRender);
    }
    if (m_goLight) m_goLight->destroyNow();
    m_goLight = &Node::create("light");
    lightFigure(*m_goLight, layerMask);
    refresh();
}

void CWinAvatarCommon::refresh() {
    const std::optional<EquipItems> items = m_cEIB ? m_cEIB->enumrate(true) : std::nullopt;
    // Without a set or its items the figure keeps what it wore.
    if (!items || !m_cShape) return;
    CCharMgr::createShape(m_tShape, *items);
    m_cShape->setCharShape(m_tShape);
    m_cShape->setAnimation(e_Animation::Idle);
}

void CWinAvatarCommon::release() {
    if (m_go) m_go->destroyNow();
    if (m_goLight) m_goLight->destroyNow();
}

}  // namespace brisel
