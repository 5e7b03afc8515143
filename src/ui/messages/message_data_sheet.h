#pragma once

#include <array>
#include <unordered_map>

#include "ui/messages/format.h"
#include "ui/window_services.h"

namespace brisel {

struct t_MessageDataSheet;

/// The texts of one kind, such as the items', in the current language.
class CMessageDataSheet : public IWinCaptionData {
public:
    explicit CMessageDataSheet(const t_MessageDataSheet& sheet);

    /// Warns of a message that does not exist.
    std::optional<std::string> find(uint32_t id) const override;
    std::optional<std::string> tryGetValue(uint32_t id) const;

    std::optional<std::string> formatWith(uint32_t id, std::span<const FormatArg> args) const;
    template <class... Args>
    std::optional<std::string> format(uint32_t id, const Args&... args) const {
        return formatWith(id, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    /// The plural is message `id`, the singular (also for 0) the one after it.
    std::optional<std::string> formatPlual(uint32_t id, int n) const;

    /// `find`, or `format` when there are arguments, for callers that show nothing in place of a missing message.
    template <class... Args>
    std::string text(uint32_t id, const Args&... args) const {
        return (sizeof...(Args) == 0 ? find(id) : format(id, args...)).value_or("");
    }

    uint32_t type() const { return m_type; }
    std::string ToString() const;

private:
    uint32_t m_type;
    std::unordered_map<uint32_t, std::string> m_dicMessage;
};

}  // namespace brisel
