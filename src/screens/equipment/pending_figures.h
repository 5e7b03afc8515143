#pragma once

#include <array>
#include <memory>

#include "items/inventory/equip_set_icon.h"
#include "screens/equipment/figure_camera.h"
#include "ui/controls/ctrl_render.h"

namespace brisel {

/// The figures of equipment sets that wait to be drawn, once each, into a window's `N` render icons.
template <size_t N>
class PendingFigures {
public:
    /// In place of one that was waiting for that icon.
    const CEquipSetIcon& prepare(int idxIcon, int idxEquipset) {
        auto& figure = m_aEquipSetIcon.at(idxIcon) = std::make_unique<CEquipSetIcon>();
        figure->update(idxEquipset);
        return *figure;
    }
    void forget(int idxIcon) { m_aEquipSetIcon.at(idxIcon) = nullptr; }
    bool isPending(int idxIcon) const { return idxIcon >= 0 && m_aEquipSetIcon.at(idxIcon); }

    /// False while the figure is loading. An icon without one stops asking.
    bool onBeginRenderIcon(int idxIcon, CWinCtrlRenderIcon& icon) {
        if (!isPending(idxIcon)) {
            icon.setNeedToRender(false);
            return false;
        }
        frameFigure(icon);
        return m_aEquipSetIcon[idxIcon]->onBeginRenderIcon(icon);
    }

    /// Always false: no further drawing is wanted.
    bool onEndRenderIcon(int idxIcon, CWinCtrlRenderIcon& icon) {
        return isPending(idxIcon) && std::exchange(m_aEquipSetIcon[idxIcon], nullptr)->onEndRenderIcon(icon);
    }

private:
    std::array<std::unique_ptr<CEquipSetIcon>, N> m_aEquipSetIcon;
};

}  // namespace brisel
