// The status rows of the status and equipment windows.

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/saturate.h"
#include "ui/ctrl_base.h"
#include "ui/win_contents.h"

namespace brisel {
namespace {

constexpr uint32_t ROW_TITLE_OFFSET = 1000;
constexpr float ROW_HEIGHT = 40.0f;
constexpr float LIST_TITLE_HEIGHT = 30.0f;

void hideRow(CWinContents& con, uint32_t id, bool hide) {
    // Without this test an unused row would go on to look up control 1000 as its title.
    if (id == 0) return;
    for (const uint32_t ctrlId : {id, id + ROW_TITLE_OFFSET}) {
        if (CWinCtrlBase* ctrl = con.find(ctrlId)) ctrl->setHide(hide);
    }
}

/// Fills rows and, when it has been given a first one to stack them under, moves each below the one before.
class StatusRows {
public:
    StatusRows(CWinContents& con, uint32_t firstRow) : m_con(con) {
        const CWinCtrlBase* title = firstRow != 0 ? con.find(firstRow + ROW_TITLE_OFFSET) : nullptr;
        const CWinCtrlBase* value = firstRow != 0 ? con.find(firstRow) : nullptr;
        // Stacking needs both controls of the first row, since the title and value columns and the
        // starting height are read from them. Without them the rows are still filled but stay
        // where they are.
        m_stacks = title && value;
        if (!m_stacks) return;
        m_titleX = title->position().x;
        m_valueX = value->position().x;
        m_y = title->position().y;
    }

    void line(uint32_t id, const std::string& text) {
        CWinCtrlBase* value = id != 0 ? m_con.find(id) : nullptr;
        // Leaves before m_y moves, so a row the window lacks takes up no space.
        if (!value) return;
        begin(id);
        value->setCaption(text);
        if (m_stacks) value->setPosition(Vec2(m_valueX, m_y));
        m_y += ROW_HEIGHT;
    }

    void list(uint32_t id, const std::vector<CCharStatus::t_StatusValue>& values) {
        CWinCtrlBase* list = id != 0 ? m_con.find(id) : nullptr;
        if (!list || values.empty()) {
            // m_y is left alone, so the next row closes up into the place of the hidden list.
            hideRow(m_con, id, true);
            return;
        }
        begin(id);
        // The list keeps its own column and goes 30 below its title, which begin() has just put at
        // m_y.
        if (m_stacks) list->setPosition(Vec2(list->position().x, m_y + LIST_TITLE_HEIGHT));
        // A list's height depends on its entries, so the next row starts at the height this call
        // returns.
        m_y = CCharStatus::setStatusValueToWinContents(m_con, id, true, values);
    }

private:
    void begin(uint32_t id) {
        // Shows the row again in case an earlier call hid it. The title goes to the present m_y,
        // so this must run before the caller moves m_y on.
        hideRow(m_con, id, false);
        CWinCtrlBase* title = m_con.find(id + ROW_TITLE_OFFSET);
        if (m_stacks && title) title->setPosition(Vec2(m_titleX, m_y));
    }

    CWinContents& m_con;
    bool m_stacks = false;
    float m_titleX = 0.0f;
    float m_valueX = 0.0f;
    float m_y = 0.0f;
};

/// The attributes whose value, raised by `rounding` and cut to a whole number, is above 0.
std::vector<CCharStatus::t_StatusValue> shownValues(const CPlayerStatus& sheet, e_CharStatus first, float rounding) {
    std::vector<CCharStatus::t_StatusValue> values;
    for (const e_AttributeKind eAttribute : ALL_ATTRIBUTES) {
        // With a rounding of 0.5 a value of 12.6 shows as 13, and with 0 as 12. A value of 0.7 is
        // listed as 1 in the first case and left out in the second.
        const int value = saturate(sheet.get(0, first + eAttribute) + rounding);
        if (value > 0) values.push_back({eAttribute, value});
    }
    return values;
}

}  // namespace

void CPlayerStatus::setWinCtrl(CWinContents& con, uint32_t mCtrlHP, uint32_t mCtrlAtk, uint32_t mCtrlDef,
                               uint32_t mCtrlCri, uint32_t mCtrlBlk, bool posUpdate) const {
    // Turns a share into a percentage: 0.25 becomes 25.
    const auto percent = [this](e_CharStatus eStatus) { return getStatusValue(get(0, eStatus) * 100.0f); };
    const CPlayer* player = currentPlayer();
    // The order of the calls below is the order on screen: hit points, attack, critical, block,
    // defence. The constructor reads the first row's position, so it has to come before any row is
    // moved.
    StatusRows rows(con, posUpdate ? mCtrlHP : 0);

    // The current hit points come from the current player whichever sheet is shown, and from this
    // sheet only when there is no player. The maximum is this sheet's own.
    rows.line(mCtrlHP, fmt::format("{}/{}", getStatusValue(player ? player->hp() : m_fNowHP),
                                   getStatusValue(get(0, e_CharStatus::MaxHP))));
    rows.list(mCtrlAtk, shownValues(*this, e_CharStatus::AtkNone, 0.0f));
    rows.line(mCtrlCri, fmt::format("{}%({}%)", percent(e_CharStatus::Critical), percent(e_CharStatus::CriticalRate)));
    // The test is made on the converted percentage, so a share that comes out as 0 hides the row,
    // and defence moves up.
    if (const int block = percent(e_CharStatus::BlockMag); block != 0) {
        rows.line(mCtrlBlk, fmt::format("{}%", block));
    } else {
        hideRow(con, mCtrlBlk, true);
    }
    rows.list(mCtrlDef, shownValues(*this, e_CharStatus::DefNone, 0.5f));
}

void CPlayerStatus::clearWinCtrl(CWinContents& con, uint32_t mCtrlHP, uint32_t mCtrlAtk, uint32_t mCtrlDef,
                                 uint32_t mCtrlCri) {
    // Captions and positions are kept; setWinCtrl() shows a row again when it next fills it.
    for (const uint32_t id : {mCtrlHP, mCtrlAtk, mCtrlDef, mCtrlCri}) hideRow(con, id, true);
}

}  // namespace brisel
