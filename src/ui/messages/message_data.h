/*
 * Describes the stored form of the messages: a header holds languages, a language holds sheets,
 * and a sheet holds texts with their identifiers. Each record lists its members in a fields
 * template, which hands them to the given io together with their names and limits.
 */
#pragma once

#include "core/config/language.h"
#include "core/records/record.h"

namespace brisel {

struct t_MessageDataOne : Record<t_MessageDataOne> {
    static constexpr int MAX_LENGTH = 16384;

    MulId m_id;
    std::string m_value;

    void fields(auto& io) {
        io.value("m_id", m_id);
        io.string("m_value", m_value, MAX_LENGTH);
    }
};

struct t_MessageDataSheet : Record<t_MessageDataSheet> {
    // The manager keeps one sheet for each type, so a later sheet of the same type replaces the
    // earlier one whole.
    FiveCC m_type;
    std::vector<t_MessageDataOne> m_aContents;

    void fields(auto& io) {
        io.value("m_type", m_type);
        io.list("m_aContents", m_aContents, COUNT_16);
    }
};

/// A message file: sheets of one language.
struct t_MessageData : Record<t_MessageData> {
    // The manager uses this identifier both to ask whether a language is present and to request
    // its package.
    static constexpr MulId packageOf(e_Language language) { return {0, 2, static_cast<uint32_t>(language)}; }

    std::string m_locale;
    std::vector<t_MessageDataSheet> m_aSheet;

    void fields(auto& io) {
        io.string("m_locale", m_locale, 32);
        io.list("m_aSheet", m_aSheet, COUNT_8);
    }
};

/// Several languages in one file, for exchange with translators; the game reads single languages.
struct t_MessageDataHeader : Record<t_MessageDataHeader> {
    uint32_t m_magicNo = 0xFEEDF000;
    std::vector<t_MessageData> m_aData;

    void fields(auto& io) {
        io.value("m_magicNo", m_magicNo);
        io.list("m_aData", m_aData, COUNT_8);
    }
};

}  // namespace brisel
