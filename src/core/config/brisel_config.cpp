/*
 * Holds the process-wide settings in one static object that every getter and setter reaches
 * through `settings()`. Two of them have a fallback that is worked out at each call while nothing
 * is set: the safe area comes from the screen and the language from the system's code. The path
 * methods build on each other, from working directory to package folder to platform folder.
 */
#include "core/config/brisel_config.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/assets/package_request.h"
#include "engine/platform/screen.h"
#include "engine/platform/services.h"

namespace brisel {
namespace {

struct Settings {
    bool useStreaming = true;
    std::string httpserver = "http://localhost:8080/";
    // Empty means that the screen is asked. A zero-sized area counts as set, and only `reset`
    // empties this again.
    std::optional<Rect> safeArea;
    e_Language language = e_Language::Unknown;
    BriselConfigBase::Keys keys;
};

// The object is built on the first call, so code that runs during static initialisation can
// already use it. Later reads and writes take no lock.
Settings& settings() {
    static Settings s_settings;
    return s_settings;
}

constexpr std::string_view PACKAGE_FOLDER = "assetbundles/";

using L = e_Language;
// clang-format off
constexpr BriselConfigBase::LanguageCode LANGUAGE_CODES[] = {
    {"AF", L::Afrikaans}, {"AR", L::Arabic}, {"EU", L::Basque}, {"BE", L::Belarusian}, {"BG", L::Bulgarian},
    {"CA", L::Catalan}, {"ZH", L::Chinese}, {"CS", L::Czech}, {"DA", L::Danish}, {"NL", L::Dutch},
    {"EN", L::English}, {"ET", L::Estonian}, {"FI", L::Finnish}, {"FR", L::French}, {"DE", L::German},
    {"EL", L::Greek}, {"HE", L::Hebrew}, {"IS", L::Icelandic}, {"ID", L::Indonesian}, {"IT", L::Italian},
    {"JA", L::Japanese}, {"KO", L::Korean}, {"LV", L::Latvian}, {"LT", L::Lithuanian}, {"NO", L::Norwegian},
    {"PL", L::Polish}, {"PT", L::Portuguese}, {"RO", L::Romanian}, {"RU", L::Russian}, {"HR", L::SerboCroatian},
    {"SL", L::Slovenian}, {"ES", L::Spanish}, {"SV", L::Swedish}, {"TH", L::Thai}, {"TR", L::Turkish},
    {"UK", L::Ukrainian}, {"VE", L::Vietnamese}, {"ZS", L::ChineseSimplified}, {"ZT", L::ChineseTraditional},
    {"HU", L::Hungarian},
};
// clang-format on

/// The languages whose code on the system is not the one in the table above.
constexpr BriselConfigBase::LanguageCode OTHER_SYSTEM_CODES[] = {
    {"VI", L::Vietnamese}, {"FO", L::Faroese}, {"SK", L::Slovak}, {"NB", L::Norwegian}, {"SR", L::SerboCroatian}};

// Looks the upper-cased code up in both tables as a whole: "vi" becomes "VI" and gives Vietnamese
// from the first table, while "EN-US" would match no row and give Unknown.
e_Language systemLanguage() {
    std::string code = engine::systemLanguage();
    // `toupper` is undefined for negative values, hence the cast to unsigned char first.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    using Table = std::span<const BriselConfigBase::LanguageCode>;
    // Spans let two arrays of different length share one loop.
    for (const Table table : {Table(OTHER_SYSTEM_CODES), Table(LANGUAGE_CODES)}) {
        const auto row = std::ranges::find(table, code, &BriselConfigBase::LanguageCode::code);
        if (row != table.end()) return row->language;
    }
    return e_Language::Unknown;
}

}  // namespace

std::span<const BriselConfigBase::LanguageCode> BriselConfigBase::MessageDataId() {
    return LANGUAGE_CODES;
}

bool BriselConfigBase::UseStreaming() {
    return settings().useStreaming;
}

void BriselConfigBase::setUseStreaming(bool useStreaming) {
    settings().useStreaming = useStreaming;
}

const std::string& BriselConfigBase::httpserver() {
    return settings().httpserver;
}

void BriselConfigBase::setHttpserver(std::string address) {
    // Paths are appended directly, so "packs" is stored as "packs/"; an empty address becomes "/".
    if (!address.ends_with('/')) address += '/';
    settings().httpserver = std::move(address);
}

Rect BriselConfigBase::safeArea() {
    return settings().safeArea ? *settings().safeArea : engine::screen::safeArea();
}

void BriselConfigBase::setSafeArea(const Rect& area) {
    settings().safeArea = area;
}

e_Language BriselConfigBase::language() {
    // Unknown doubles as "not set", so `setLanguage(Unknown)` returns to the system's language.
    // The result can still be Unknown when the system's code is in neither table.
    return settings().language == e_Language::Unknown ? systemLanguage() : settings().language;
}

void BriselConfigBase::setLanguage(e_Language language) {
    settings().language = language;
}

BriselConfigBase::Keys& BriselConfigBase::keys() {
    return settings().keys;
}

std::string BriselConfigBase::CurrentPath() {
    // With an error code the call does not throw; on failure the path is empty and the result is
    // "/".
    std::error_code ignored;
    std::string path = std::filesystem::current_path(ignored).generic_string();
    if (!path.ends_with('/')) path += '/';
    return path;
}

std::string BriselConfigBase::AssetbundlePath() {
    // The working directory is put in front only of a folder below "Assets/". The present value is
    // not, so the result is the relative "assetbundles/".
    return (PACKAGE_FOLDER.starts_with("Assets/") ? CurrentPath() : "") + std::string(PACKAGE_FOLDER);
}

// The parameter hides the method of the same name, so the caller decides and the stored setting is
// not read. False gives the relative "assetbundles/Android/", without the server's address.
std::string BriselConfigBase::PlatformPath(bool UseStreaming) {
    // On a desktop the content folder is the application's archive. It is laid out as a server's, so it can be served.
    return (UseStreaming ? engine::contentAddress() : "") + AssetbundlePath() + "Android/";
}

void BriselConfigBase::reset() {
    // Assigns into the same object, so references handed out by `keys()` and `httpserver()` stay
    // valid and show the build values.
    settings() = {};
}

}  // namespace brisel
