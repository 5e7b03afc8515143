#pragma once

#include "core/prelude.h"

namespace brisel {

class CCharShape;
class CEquipItemBox;
class CPlayerStatus;
class CWinCtrlRenderIcon;

/// A small lit figure wearing an equipment set, for a render icon to draw.
class CEquipSetIcon {
public:
    CEquipSetIcon() = default;
    CEquipSetIcon(const CEquipSetIcon&) = delete;
    CEquipSetIcon& operator=(const CEquipSetIcon&) = delete;
    ~CEquipSetIcon() { release(); }

    /// Builds the figure for a set (the current one when negative): 1, or 0 when there is no such set.
    int update(int idxEquipset);
    void release();

    /// Poses and shows the figure; false while it is still loading.
    bool onBeginRenderIcon(CWinCtrlRenderIcon& cCtrl);
    /// Hides it again; always false, since one drawing is enough.
    bool onEndRenderIcon(CWinCtrlRenderIcon& cCtrl);

    bool isLoaded() const;
    CPlayerStatus* status() const { return m_status; }
    CEquipItemBox* equipitembox() const { return m_cEquipItemBox; }

private:
    void createFigure();
    void createLight();

    Ref<Node> m_go;
    Ref<CCharShape> m_shape;
    Ref<Node> m_goLight;
    CPlayerStatus* m_status = nullptr;
    CEquipItemBox* m_cEquipItemBox = nullptr;
};

}  // namespace brisel
