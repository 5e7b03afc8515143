/*
 * Numbers the languages by their position in the enumeration and registers the same names in a
 * second list, which has to be kept in step with the first.
 */
#pragma once

#include "core/records/enum_names.h"

namespace brisel {

/// The system languages. Message packages are numbered by them.
// clang-format off
enum class e_Language : int {
    // Counting starts at 0 and no value is written out, so English is 10 and Russian 30. An entry
    // inserted in the middle shifts the numbers of those after it.
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    // Unknown is 42, one past the last real language.
    ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on
BRISEL_ENUM_NAMES(e_Language, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
                  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
                  Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
                  SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
                  ChineseSimplified, ChineseTraditional, Unknown);

}  // namespace brisel
