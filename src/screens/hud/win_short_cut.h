#pragma once

#include "items/treasure_kinds.h"
#include "layouts/win_short_cut_base.h"
#include "screens/equipment/pending_figures.h"

namespace brisel {

/// The bar of five slots, each with a tool or an equipment set. The pause menu fills them by dragging.
class CWinShortCut : public CWinShortCutBase {
public:
    static constexpr int nShortCut = 5;

    void refresh();
    void refresh(int idx);
    /// The slot of a control, or -1.
    static int getShortCutIndex(uint32_t id);
    void use(e_Treasure eTreasure);
    void changeEquip(int idxEquip);

    /// While the bar is being edited, taps do nothing.
    bool editmode() const { return m_bEditMode; }
    void setEditmode(bool edit) { m_bEditMode = edit; }

    void onCreate() override;
    void onUpdate() override;
    using CWinShortCutBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;
    void onDrop(CWinCtrlBase& cCtrl, CWindowBase& cDragWindow, CWinCtrlBase& cDragCtrl) override;
    bool onBeginRenderIcon(CWinCtrlRenderIcon& cCtrl) override;
    bool onEndRenderIcon(CWinCtrlRenderIcon& cCtrl) override;

private:
    void showCount(e_Treasure eTreasure, int count, int& shown);

    bool m_bEditMode = false;
    std::array<Ref<CWinCtrlRenderIcon>, nShortCut> m_aCtrlIcon;
    PendingFigures<nShortCut> m_figures;
    int m_nBomb = -1;
    int m_nPotion = -1;
};

}  // namespace brisel
