/*
 * Turns typed text into 16-bit flag values, then tests them against the player's own data or sets
 * them there, depending on which edit box was entered. Parsing comes first and is all or nothing,
 * so one malformed token keeps the whole line from having any effect.
 */
#include "screens/debug/win_debug_flag_check.h"

#include <charconv>

#include "core/save/flag.h"
#include "core/save/own_data.h"

namespace brisel {
namespace {

/// 0 for a character that names no kind.
uint16_t flagKindOf(char letter) {
    // The cast matters because std::toupper is undefined for negative values, which a plain char
    // can hold. Small letters work as well.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'S': return t_Flag::Kind_Story;
    case 'G': return t_Flag::Kind_Gimmick;
    case 'Q': return t_Flag::Kind_Quest;
    case 'C': return t_Flag::Kind_QuestCleared;
    default: return 0;
    }
}

std::optional<uint16_t> parseFlagToken(std::string_view token) {
    // The prefixes are taken off in a fixed order, negation before kind: "!S3" becomes Not |
    // Kind_Story | 3, while "12" stays 12 with no kind.
    const uint16_t negation = token.starts_with('!') ? t_Flag::Not : 0;
    if (negation) token.remove_prefix(1);
    const uint16_t kind = token.empty() ? 0 : flagKindOf(token.front());
    if (kind) token.remove_prefix(1);

    uint16_t number = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
    // The number must fill the rest of the token and fit 16 bits, so "S", "3x" and "70000" are all
    // refused.
    if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    return negation | kind | number;
}

void testFlags(std::string_view text, const std::vector<CWinDebugFlagCheck::Token>& tokens, const COwnData& own) {
    std::vector<uint16_t> flags;
    for (const auto& token : tokens) flags.push_back(token.flag);
    log::info("{}:{}", text, own.checkFlags(flags));
    for (const auto& token : tokens) log::info("{}:{}", token.text, own.checkFlag(token.flag));
}

}  // namespace

std::optional<std::vector<CWinDebugFlagCheck::Token>> CWinDebugFlagCheck::parse(std::string_view sFlags) {
    std::vector<Token> tokens;
    bool isSound = true;
    while (!sFlags.empty()) {
        const std::string_view text = sFlags.substr(0, sFlags.find_first_of(", "));
        // Takes the separator along with the token: "12, !S3" leaves " !S3", whose empty first
        // token is skipped. The minimum covers the last token, which has no separator after it.
        sFlags.remove_prefix(std::min(text.size() + 1, sFlags.size()));
        if (text.empty()) continue;
        if (const std::optional<uint16_t> flag = parseFlagToken(text)) {
            tokens.push_back({std::string(text), *flag});
        } else {
            log::error("format error:{}", text);
            // Parsing goes on, so that every malformed token gets logged in one pass.
            isSound = false;
        }
    }
    if (!isSound) return std::nullopt;
    return tokens;
}

void CWinDebugFlagCheck::onClickEnter(CWinCtrlBase& cCtrl) {
    COwnData* own = COwnData::Instance();
    const auto tokens = parse(cCtrl.caption());
    if (!tokens || !own) return;
    if (cCtrl.id() == EDITBOX_FlagCheck) testFlags(cCtrl.caption(), *tokens, *own);
    if (cCtrl.id() == EDITBOX_FlagSet) {
        for (const Token& token : *tokens) {
            own->setFlag(token.flag);
            log::info("{}", token.text);
        }
    }
    // Reached only after a successful parse; a refused line stays in the box to be corrected.
    cCtrl.setCaption("");
}

}  // namespace brisel
