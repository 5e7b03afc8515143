/*
 * Turns a stored sheet into a lookup table and answers requests for its texts. Formatting goes
 * through find, so a missing message leaves a warning and gives nothing; tryGetValue is the silent
 * way.
 */
#include "ui/messages/message_data_sheet.h"

#include "ui/messages/message_data.h"

namespace brisel {

CMessageDataSheet::CMessageDataSheet(const t_MessageDataSheet& sheet) : m_type(sheet.m_type) {
    // When an identifier occurs twice, the later text wins.
    for (const t_MessageDataOne& message : sheet.m_aContents) m_dicMessage[message.m_id] = message.m_value;
}

std::optional<std::string> CMessageDataSheet::find(uint32_t id) const {
    std::optional<std::string> message = tryGetValue(id);
    if (!message) log::warning("can't find message content:{} at {}", MulId(id), ToString());
    return message;
}

std::optional<std::string> CMessageDataSheet::tryGetValue(uint32_t id) const {
    const auto found = m_dicMessage.find(id);
    if (found == m_dicMessage.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> CMessageDataSheet::formatWith(uint32_t id, std::span<const FormatArg> args) const {
    const std::optional<std::string> pattern = find(id);
    if (!pattern) return std::nullopt;
    return formatMessage(*pattern, args);
}

std::optional<std::string> CMessageDataSheet::formatPlual(uint32_t id, int n) const {
    // The number also fills `{0}`. For id 100, n = 3 takes message 100 and n = 1 takes 101;
    // negative numbers count as singular.
    return format(n >= 2 ? id : id + 1, n);
}

std::string CMessageDataSheet::ToString() const {
    return FiveCC::ToString(m_type);
}

}  // namespace brisel
