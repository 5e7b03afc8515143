/*
 * Turns each language folder under "messages" into one message record and stores it in the package
 * of that language. The record starts with one sheet for each type that the game binds, and the
 * sections of the folder then fill those sheets, so a section cannot bring in a type of its own.
 * Languages, sections and messages are each attempted by themselves.
 */
#include "core/config/brisel_config.h"
#include "engine/platform/text.h"
#include "pack/frame/packer.h"
#include "ui/messages/message.h"
#include "ui/messages/message_data.h"

namespace pack {
namespace {

using brisel::t_MessageData;
using brisel::t_MessageDataOne;
using brisel::t_MessageDataSheet;

/// Every sheet is supplied, even an empty one, since the game takes them for granted.
t_MessageData emptyMessageFile(const std::string& locale) {
    t_MessageData file;
    file.m_locale = locale;
    for (const auto& binding : brisel::CMessage::sheets()) file.m_aSheet.emplace_back().m_type = binding.type;
    return file;
}

void addMessages(Packer& packer, t_MessageData& file, const Source::Entry& section) {
    // The iterator stays valid throughout, since only the contents of the sheet grow here and
    // never the list of sheets.
    const auto sheet = std::ranges::find(file.m_aSheet, section.key.fiveCC(), &t_MessageDataSheet::m_type);
    if (sheet == file.m_aSheet.end()) section.key.fail("there is no such message sheet");

    // Other content refers to the English messages, which every build has.
    const std::string sort = section.key.text() + " message" + (file.m_locale == "en" ? "" : " in " + file.m_locale);
    for (const Source::Entry& entry : section.value.entries()) {
        packer.attempt([&] {
            t_MessageDataOne message;
            // The sort keeps languages apart: a key in WNDW is declared as a "WNDW message" for en
            // and as a "WNDW message in fr" for fr.
            message.m_id = packer.declare(sort, entry.key);
            message.m_value = entry.value.text();
            // The limit counts UTF-16 units rather than bytes of the text, and a message of
            // exactly MAX_LENGTH passes.
            if (engine::toUtf16(message.m_value).size() > t_MessageDataOne::MAX_LENGTH) entry.value.fail("is too long");
            sheet->m_aContents.push_back(std::move(message));
        });
    }
}

void packLanguage(Packer& packer, const std::string& locale) {
    const std::string folder = "messages/" + locale;
    // Held in a local because the iterator found below points into it and is used until the end.
    const auto languages = brisel::BriselConfigBase::MessageDataId();
    std::string code = locale;
    // Folder "en" is looked up as "EN". The cast matters because toupper is undefined for negative
    // char values.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto language = std::ranges::find(languages, code, &brisel::BriselConfigBase::LanguageCode::code);
    if (language == languages.end()) throw ContentError({folder, 0, ""}, "is not named after a language code");

    t_MessageData file = emptyMessageFile(locale);
    for (const Source::Entry& section : packer.loadEntries(folder, ""))
        packer.attempt([&] { addMessages(packer, file, section); });
    packer.package(t_MessageData::packageOf(language->language)).addRecord("messages", file);
}

const Kind MESSAGES("messages", [](Packer& packer) {
    for (const std::string& locale : packer.folders("messages")) packer.attempt([&] { packLanguage(packer, locale); });
});

}  // namespace
}  // namespace pack
