#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "items/catalogue/item_src_data.h"
#include "ui/message_box.h"

namespace brisel {

class CItemDataOne;

/// Hands out an item and money, and words what was received.
class CReward {
public:
    /// The identifier with which the reward's message box answers.
    static constexpr int idMB = 0x10000;
    static constexpr MulId mMessageDefault{0, 0, 30};

    explicit CReward(const t_Reward& tReward);

    uint32_t id() const { return m_mId; }
    int gold() const { return m_gold; }
    uint32_t message() const { return m_mMessage; }

    /// Gives the reward and answers its text, or none when there is nothing to tell. The text also shows the treasure
    /// that the flag `idxSetFlag` (0: none) stands for; setting that flag is the caller's business.
    std::optional<std::string> present(std::shared_ptr<CItemDataOne>& ido, uint16_t idxSetFlag) const;
    /// The same in a message box that answers to `dlMB` or, without one, to `parent`; null when there is no text.
    CMessageBox* presentAndMB(DlMessageBox dlMB, IMessageBox* parent, uint16_t idxSetFlag) const;

private:
    uint32_t m_mId;
    int m_gold;
    t_RewardItem m_item;
    uint32_t m_mMessage;
};

}  // namespace brisel
