/*
 * Turns a reward record into an item in the box, money in the purse and a text that tells of both.
 * present() does the giving and presentAndMB() wraps its text in a message box, so each call of
 * either hands the reward out again.
 */
#include "items/catalogue/reward.h"

#include "core/save/own_data.h"
#include "items/inventory/item_data_one.h"
#include "items/treasure_info.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

void appendLine(std::string& text, const std::string& line) {
    // The break goes only between lines, so a missing treasure line leaves no blank one on top.
    if (!text.empty()) text += '\n';
    text += line;
}

/// The picture and name of the treasure that a flag stands for; empty for keys and ordinary flags.
std::string treasureLine(uint16_t flag) {
    const t_TreasureInfo* info = flag != 0 ? CTreasureInfo::get(static_cast<e_TreasureId>(flag)) : nullptr;
    if (!info) return "";
    return CMessage::format("\\a[5]\\t[100_001_00000,{0},128,128] {1}\\a[6]", FiveCC::ToString(info->mIcon),
                            CMessage::item->find(info->mName));
}

}  // namespace

// The gold is capped before the cast, so that 3000000000 becomes 2147483647 and not a negative
// sum.
CReward::CReward(const t_Reward& tReward)
    : m_mId(tReward.m_mId),
      m_gold(static_cast<int>(std::min<uint32_t>(tReward.m_gold, INT32_MAX))),
      m_item(tReward.m_item),
      m_mMessage(tReward.m_mMessage != 0 ? tReward.m_mMessage : mMessageDefault) {}

std::optional<std::string> CReward::present(std::shared_ptr<CItemDataOne>& ido, uint16_t idxSetFlag) const {
    // Cleared first, so the caller never keeps an old item when nothing is given.
    ido = nullptr;
    COwnData* own = COwnData::Instance();
    if (!own) return std::nullopt;

    std::string text = treasureLine(idxSetFlag);
    ido = CItemDataOne::create(m_item, 1.0f, 1.0f);
    if (ido) {
        own->itembox().insert(ido);
        appendLine(text, ido->ritchtext());
    }
    const int64_t moneyBefore = own->money();
    own->addMoney(m_gold);
    // Words the real change of the purse, not `m_gold`; without a gain there is no line.
    if (own->money() > moneyBefore) appendLine(text, CMessage::format("{0}G", own->money() - moneyBefore));

    // The default message needs something to list, whereas a reward's own message is shown even
    // with an empty text.
    if (m_mMessage == mMessageDefault && text.empty()) return std::nullopt;
    return CMessage::reward->format(m_mMessage, text);
}

CMessageBox* CReward::presentAndMB(DlMessageBox dlMB, IMessageBox* parent, uint16_t idxSetFlag) const {
    std::shared_ptr<CItemDataOne> item;
    const std::optional<std::string> text = present(item, idxSetFlag);
    // The reward has been handed out by now, even if no box appears.
    if (!text) return nullptr;
    if (dlMB) return CMessageBox::create(*text, CMessageBox::e_Type::Ok, idMB, std::move(dlMB));
    return CMessageBox::create(*text, CMessageBox::e_Type::Ok, idMB, parent);
}

}  // namespace brisel
