/*
 * Starts a fresh renderer in whole-map mode for the given id, and hides the title control when the
 * map has no name.
 */
#include "screens/map/win_map_core.h"

namespace brisel {

bool CWinMapCore::initialize(uint32_t mapId, uint32_t mNameCtrl) {
    m_render = CWinMapRender(false);
    if (!m_render.initialize(mapId)) {
        close();
        return false;
    }
    if (CWinCtrlBase* title = mNameCtrl != 0 ? find(mNameCtrl) : nullptr) {
        title->setHide(!m_render.name());
        if (m_render.name()) title->setCaption(*m_render.name());
    }
    return true;
}

}  // namespace brisel
