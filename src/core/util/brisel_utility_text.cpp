/*
 * Converts times, and checks, cuts and rewrites text. `initalize` must have found the message
 * sheet before `getSpanTime` can give words; before that and after `release` it returns an empty
 * string. The other functions do not need the sheet.
 */
#include <algorithm>

#include "core/records/five_cc.h"
#include "core/records/mul_id.h"
#include "core/util/brisel_utility.h"
#include "engine/platform/services.h"
#include "ui/messages/message_data_sheet_mgr.h"

namespace brisel {
namespace {

// Not owned here, so `release` has to run before the sheet is destroyed.
const CMessageDataSheet* m_cMessageDataSheet = nullptr;

constexpr std::chrono::sys_seconds UNIX_EPOCH{};
/// An identifier written in a name ends before the first of these.
constexpr std::string_view chSeps = " (";
// Strings rather than single characters, because the yen sign takes two bytes in UTF-8.
constexpr std::string_view m_aSqlInjection[] = {"-", ";", ":", "'", "\"", "%", "=", "(", ")", "\\", "\u00A5"};

constexpr MulId WORD_MINUTES{0, 0, 60};
constexpr MulId WORD_HOURS{0, 0, 70};
constexpr MulId WORD_DAYS{0, 0, 80};

}  // namespace

void BriselUtility::initalize() {
    if (auto* sheets = CMessageDataSheetMgr::Instance()) m_cMessageDataSheet = sheets->find(FiveCC("WNDW"));
}

void BriselUtility::release() {
    m_cMessageDataSheet = nullptr;
}

int64_t BriselUtility::getUnixTime() {
    return engine::unixTime();
}

int64_t BriselUtility::getUnixTime(std::chrono::system_clock::time_point targetTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(targetTime - UNIX_EPOCH).count();
}

std::chrono::sys_seconds BriselUtility::getDateTime(int64_t unixtime) {
    return UNIX_EPOCH + std::chrono::seconds(unixtime);
}

std::chrono::seconds BriselUtility::getPastTimeSpan(uint32_t utime) {
    // The subtraction runs in signed 64 bits, so a time in the future gives a negative span
    // instead of wrapping round.
    return std::chrono::seconds(getUnixTime() - utime);
}

std::string BriselUtility::getSpanTime(uint32_t utime) {
    using namespace std::chrono;
    if (!m_cMessageDataSheet) return "";
    const auto span = getPastTimeSpan(utime);
    const auto inWords = [](int64_t number, MulId unit) { return fmt::format("{} {}", number, m_cMessageDataSheet->text(unit)); };
    // Divisions drop the remainder, so 119 minutes read as 1 hour. Hours run on to 59, and 60
    // hours become 60 / 24 = 2 days.
    if (span < 1h) return inWords(span / 1min, WORD_MINUTES);
    if (span < 60h) return inWords(span / 1h, WORD_HOURS);
    return inWords(span / 24h, WORD_DAYS);
}

int BriselUtility::clampZenHan(std::u16string_view str, int maxChar) {
    constexpr char16_t FIRST_WIDE = 256;
    const auto isFirstHalf = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    // A unit counts 2 at most, so a string of up to half the limit fits without counting: 5 units
    // always fit into 10.
    if (maxChar / 2 >= std::ssize(str)) return -1;
    int width = 0;
    for (size_t i = 0; i < str.size(); ++i) {
        width += str[i] >= FIRST_WIDE ? 2 : 1;
        // The first unit that goes over the limit is where to cut. With a limit of 3, one narrow
        // and two wide units add up to 1, 3 and 5, so the result is 2.
        if (width <= maxChar) continue;
        // A cut between the two halves of a character beyond the basic plane would leave half a character behind.
        return static_cast<int>(i > 0 && isFirstHalf(str[i - 1]) ? i - 1 : i);
    }
    return -1;
}

bool BriselUtility::isValidSQL(std::string_view str) {
    return std::ranges::none_of(m_aSqlInjection, [str](std::string_view c) { return str.find(c) != str.npos; });
}

std::string BriselUtility::stripslashes(std::string_view str) {
    std::string plain;
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] != '\\') {
            plain += str[i];
        } else if (++i < str.size()) {
            // The position in "ntr" picks the control character at the same position, so "t" at 1
            // gives a tab. Any other character after a backslash stands for itself, and a lone
            // backslash at the end is dropped.
            const size_t control = std::string_view("ntr").find(str[i]);
            plain += control == str.npos ? str[i] : "\n\t\r"[control];
        }
    }
    return plain;
}

std::string BriselUtility::escapestring(std::string_view str) {
    std::string escaped;
    // Doubling only the backslashes is enough for `stripslashes` to restore the text.
    for (const char character : str) escaped.append(character == '\\' ? 2 : 1, character);
    return escaped;
}

uint32_t BriselUtility::ConvertId(std::string_view sId) {
    // "ABCD (2)" is cut to "ABCD"; without a separator `find_first_of` gives `npos` and the whole
    // name stays.
    sId = sId.substr(0, sId.find_first_of(chSeps));
    // `Normalize` reads both spellings that `isMulId` accepts, with dots as with underscores.
    if (MulId::isMulId(sId)) return MulId::Normalize(sId);
    return FiveCC::isFiveCC(sId) ? FiveCC::Id(sId) : 0;
}

}  // namespace brisel
