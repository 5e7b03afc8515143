#include "screens/equipment/win_equip_set.h"

#include "characters/player/player_status.h"
#include "core/save/own_data.h"
#include "items/inventory/equip_item_box.h"
#include "screens/equipment/win_status.h"
#include "screens/pulse.h"

namespace brisel {
namespace {

constexpr int SETS_PER_ROW = 2;
constexpr float WORN_PULSE_DEGREES_PER_SECOND = 360.0f;

/// The picture that an icon shows in place of a figure.
constexpr int STAND_IN_SLOT = 2;
constexpr Vec2 STAND_IN_SIZE{100.0f, 100.0f};
constexpr Vec2 STAND_IN_OFFSET{35.0f, 35.0f};

/// What a set adds to the identifiers of the left set's controls.
constexpr uint32_t columnOffset(int set) {
    // Sets 0 and 2 get 0, sets 1 and 3 the distance between the two frames. Every control used
    // from the right column has to lie at that same distance from its left twin.
    return set % SETS_PER_ROW * (CWinEquipSet::FRAME_EquipSet1 - CWinEquipSet::FRAME_EquipSet0);
}

}  // namespace

void CWinEquipSet::onCreate() {
    m_lbEquipset = find(LISTBOX_EquipSet);
    if (!m_lbEquipset) return;
    m_lbEquipset->resize(nEquipSet / SETS_PER_ROW);
    for (int set = 0; set < nEquipSet; ++set) {
        const CWinContents* row = m_lbEquipset->getContentsFromIndex(set / SETS_PER_ROW);
        if (!row) continue;
        m_aCtrlFrame[set] = row->find(FRAME_EquipSet0 + columnOffset(set));
        m_aCtrlIcon[set] = row->find<CWinCtrlRenderIcon>(RENDERICON_EquipSet0 + columnOffset(set));
        if (!m_aCtrlIcon[set]) continue;
        m_aCtrlIcon[set]->setRegionId(set + 1);
        m_aCtrlIcon[set]->setCaption(fmt::format("set {}", set + 1));
    }
    refresh();
}

void CWinEquipSet::refresh() {
    for (int set = 0; set < nEquipSet; ++set) refresh(set);
}

void CWinEquipSet::refresh(int idx) {
    if (idx < 0 || idx >= nEquipSet || !m_aCtrlIcon[idx]) return;
    CWinCtrlRenderIcon& icon = *m_aCtrlIcon[idx];
    CWinContents& row = *icon.parent();
    const uint32_t offset = columnOffset(idx);

    const CPlayerStatus* status = m_figures.prepare(idx, idx).status();
    if (status) {
        status->setWinCtrl(row, TEXT_Hp0 + offset, LISTBOX_Atk0 + offset, LISTBOX_Def0 + offset, TEXT_Cri0 + offset,
                           TEXT_Blk0 + offset, true);
    } else {
        m_figures.forget(idx);
        icon.setTextureSize(STAND_IN_SLOT, STAND_IN_SIZE);
        icon.setTextureOffset(STAND_IN_SLOT, STAND_IN_OFFSET);
        CPlayerStatus::clearWinCtrl(row, TEXT_Hp0 + offset, LISTBOX_Atk0 + offset, LISTBOX_Def0 + offset,
                                    TEXT_Cri0 + offset);
    }
    icon.setHideRenderMesh(!status);
    icon.setDragable(status != nullptr);
    icon.setNeedToRender(true);
}

int CWinEquipSet::getEquipSetIdx(const CWinCtrlBase& cCtrl) const {
    for (int set = 0; set < nEquipSet; ++set)
        if (&cCtrl == m_aCtrlIcon[set].get() || &cCtrl == m_aCtrlFrame[set].get()) return set;
    return -1;
}

void CWinEquipSet::onUpdate() {
    // A pulse of -1 gives a brightness of 1, 0 gives 1.5 and 1 gives 2.
    const float brightness = 1.0f + (advancePulse(m_angAnimation, WORN_PULSE_DEGREES_PER_SECOND) + 1.0f) * 0.5f;
    const WinColor glow = WinColor::white * brightness;
    // -1 matches no set, so without own data no frame glows.
    const int worn = COwnData::Instance() ? COwnData::Instance()->equipset() : -1;
    for (int set = 0; set < nEquipSet; ++set)
        if (m_aCtrlFrame[set]) m_aCtrlFrame[set]->setColor(set == worn ? glow : WinColor::white);
}

void CWinEquipSet::onClick(CWinCtrlBase& cCtrl) {
    const int set = getEquipSetIdx(cCtrl);
    COwnData* own = COwnData::Instance();
    if (set < 0 || !own) return;
    // Read before setEquipset(), after which the set would count as worn on the first tap too.
    const bool wasWorn = set == own->equipset();
    if (!wasWorn) own->setEquipset(set);
    // A first tap wears the set and a second opens it, but a set that is not enabled opens at
    // once.
    if (wasWorn || !own->equipitembox().isEnable()) CWinStatus::create(set, this);
}

bool CWinEquipSet::onBeginRenderIcon(CWinCtrlRenderIcon& cCtrl) {
    return m_figures.onBeginRenderIcon(getEquipSetIdx(cCtrl), cCtrl);
}

bool CWinEquipSet::onEndRenderIcon(CWinCtrlRenderIcon& cCtrl) {
    return m_figures.onEndRenderIcon(getEquipSetIdx(cCtrl), cCtrl);
}

}  // namespace brisel
