#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void share(const std::string& text, const std::string& link, const std::string& imagePath) = 0;
};

/// The service that fetches a phone application's large content file.
class ExpansionFiles {
public:
    virtual ~ExpansionFiles() = default;
    /// None while the storage is not available.
    virtual std::optional<std::string> folder() = 0;
    /// None while the file is not there.
    virtual std::optional<std::string> mainFile(const std::string& folder) = 0;
    virtual void fetch() = 0;
};

class ScreenKeyboard {
public:
    struct Options {
        std::string text;
        std::string placeholder;
        int type = 0;
        bool autoCorrect = false;
        bool multiLine = false;
        bool secure = false;
        bool alert = false;
        bool hideInput = false;
    };
    enum class State { Active, Done, Canceled };

    virtual ~ScreenKeyboard() = default;
    virtual void open(const Options& options) = 0;
    virtual void close() = 0;
    virtual State state() const = 0;
    virtual std::string text() const = 0;
};

/// On a desktop it puts the text, the link and the picture's path on the clipboard.
ShareSheet& shareSheet();
/// On a desktop it reports the content as present.
ExpansionFiles& expansionFiles();
/// Null on a desktop, where text comes through `typedText`.
ScreenKeyboard* screenKeyboard();

void setClipboard(const std::string& text);
std::string clipboard();

/// A two-letter code such as "en".
const std::string& systemLanguage();
const std::string& applicationVersion();
/// Whole seconds since 1970 in universal time. It works without a running engine too.
int64_t unixTime();

}  // namespace engine
