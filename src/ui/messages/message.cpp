/*
 * Binds the named sheet pointers to the sheets that the manager has loaded, and builds common
 * phrases from them. The table in sheets() ties each type code to its static pointer; initialize
 * and the destructor both walk it, so a new sheet needs a row there. A pointer whose type is not
 * loaded leads to the shared empty sheet, which lets callers use it without a null check.
 */
#include "ui/messages/message.h"

#include "core/records/mul_id.h"
#include "ui/ctrl_base.h"
#include "ui/messages/message_data.h"

namespace brisel {
namespace {

/// The system sheet holds a pattern for each manner of listing and each length.
std::optional<std::string> joinList(uint32_t manner, std::span<const FormatArg> args) {
    // A single item needs no pattern, so the system sheet is not asked.
    if (args.size() == 1) return args.front().text();
    if (args.empty()) return std::nullopt;
    // Three items joined with "and" (manner 2) use the pattern MulId::Id(1, 2, 3). A length
    // without a pattern gives nothing, and a warning.
    return CMessage::system->formatWith(MulId::Id(1, manner, static_cast<uint32_t>(args.size())), args);
}

}  // namespace

CMessageDataSheet CMessage::s_empty{t_MessageDataSheet()};

std::span<const CMessage::Binding> CMessage::sheets() {
    static constexpr Binding SHEETS[] = {
        {FiveCC("WNDW"), &window}, {FiveCC("QUEST"), &quest},      {FiveCC("FLOR"), &floor},
        {FiveCC("ITEM"), &item},   {FiveCC("MGEF"), &magiceffect}, {FiveCC("SKIL"), &skill},
        {FiveCC("SYSM"), &system}, {FiveCC("TUTL"), &tutorial},    {FiveCC("EVENT"), &eventscene},
        {FiveCC("NPC"), &npc},     {FiveCC("REWRD"), &reward},     {FiveCC("NAME"), &name},
    };
    return SHEETS;
}

CMessage::~CMessage() {
    // The static pointers outlive this object's sheets. Only those that lead into its own table
    // are reset; the table belongs to the base class and still exists here.
    for (const auto& [type, sheet] : sheets())
        if (*sheet == find(type)) *sheet = &s_empty;
}

bool CMessage::initialize() {
    constexpr int DARK_GREEN_ENTRY = 11;
    for (const auto& [type, sheet] : sheets()) *sheet = find(type) ? find(type) : &s_empty;
    WinColor::registColor(DARK_GREEN_ENTRY, {48, 64, 24, 255});
    return true;
}

std::optional<std::string> CMessage::enumrate(std::span<const FormatArg> args) {
    return joinList(0, args);
}

std::optional<std::string> CMessage::enumrateOr(std::span<const FormatArg> args) {
    return joinList(1, args);
}

std::optional<std::string> CMessage::enumrateAnd(std::span<const FormatArg> args) {
    return joinList(2, args);
}

void CMessage::setStatusColor(CWinCtrlBase& ctrl, float fSrcValue, float fDstValue) {
    constexpr WinColor FALLS{127, 0, 0, 255};
    constexpr WinColor RISES{0, 0, 127, 255};
    ctrl.setCaptionColor(fSrcValue > fDstValue ? FALLS : fSrcValue < fDstValue ? RISES : WinColor::white);
}

std::string CMessage::capacitynum(int value, int capacity) {
    if (value < capacity) return fmt::format("{}/{}", value, capacity);
    // With a capacity of 5, a value of 4 stays plain, 5 is yellow and 6 is red.
    const WinColor::e_Id color = value == capacity ? WinColor::e_Id::yellow : WinColor::e_Id::red;
    return fmt::format("\\c[{}]{}\\c/{}", static_cast<int>(color), value, capacity);
}

}  // namespace brisel
