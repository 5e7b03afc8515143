#pragma once

#include "layouts/win_equip_set_base.h"
#include "screens/equipment/pending_figures.h"

namespace brisel {

/// The first four equipment sets with their figures and values, in two rows of two.
class CWinEquipSet : public CWinEquipSetBase {
public:
    static constexpr int nEquipSet = 4;

    void refresh();
    void refresh(int idx);
    /// The set whose frame or figure this is, or -1.
    int getEquipSetIdx(const CWinCtrlBase& cCtrl) const;

    void onCreate() override;
    void onUpdate() override;
    using CWinEquipSetBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;
    bool onBeginRenderIcon(CWinCtrlRenderIcon& cCtrl) override;
    bool onEndRenderIcon(CWinCtrlRenderIcon& cCtrl) override;

private:
    Ref<CWinCtrlBase> m_lbEquipset;
    std::array<Ref<CWinCtrlRenderIcon>, nEquipSet> m_aCtrlIcon;
    std::array<Ref<CWinCtrlBase>, nEquipSet> m_aCtrlFrame;
    PendingFigures<nEquipSet> m_figures;
    int m_angAnimation = 0;
};

}  // namespace brisel
