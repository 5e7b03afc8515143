#pragma once

#include "screens/map/win_map_render.h"
#include "ui/window_base.h"

namespace brisel {

/// The base of the windows that show a whole map.
class CWinMapCore : public CWindowBase {
public:
    using CWindowBase::initialize;
    /// Shows the map, and its name in the control `mNameCtrl` (0 for none). On failure the window closes.
    bool initialize(uint32_t mapId, uint32_t mNameCtrl);
    CWinMapRender& maprender() { return m_render; }

    void onUpdate() override { m_render.onUpdate(); }
    using CWindowBase::onRender;
    bool onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor rtcolor,
                  const ClipRect* cr) override {
        return m_render.onRender(canvas, pos, mesh, textMesh, rtcolor, cr);
    }

private:
    CWinMapRender m_render{false};
};

}  // namespace brisel
