/*
 * Completes the options given at the start with desktop defaults and serves them, with a little
 * state of its own, through free functions. The constructor settles folders, language and
 * services; after that the functions look up the one Host on each call. Whether there is a window
 * decides if the clipboard and screen saver calls reach SDL or only change the Host's fields.
 */
#include "engine/platform/host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

class ClipboardShareSheet : public ShareSheet {
    void share(const std::string& text, const std::string& link, const std::string& imagePath) override {
        setClipboard(text + (link.empty() ? "" : "\n" + link) + "\n" + imagePath);
    }
};

// The content already lies on the disk, so the folder stands in for the main file as well and
// there is nothing to fetch.
class InstalledContent : public ExpansionFiles {
    std::optional<std::string> folder() override { return contentFolder(); }
    std::optional<std::string> mainFile(const std::string& folder) override { return folder; }
    void fetch() override {}
};

// Makes a path absolute, resolves its dots and drops a closing slash: under "/home", both
// "a/../saves" and "saves/" become "/home/saves". The empty part appended first gives every path a
// closing slash, so that parent_path removes just that and not the last folder. An empty path
// stays empty, which the constructor relies on.
std::string folderName(const std::string& path) {
    if (path.empty()) return path;
    return (std::filesystem::absolute(path) / "").lexically_normal().parent_path();
}

// SDL lists the locales by preference and ends the list with a null language, so the first entry
// decides and an empty list gives "en".
std::string preferredLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

bool hasWindow() {
    return Host::get().options.display == Display::Window;
}

}  // namespace

Host::Host(EngineOptions given) : options(std::move(given)) {
    options.contentFolder = folderName(options.contentFolder);
    options.dataFolder = folderName(options.dataFolder);
    if (options.language.empty()) options.language = preferredLanguage();
    if (!options.shareSheet) options.shareSheet = std::make_shared<ClipboardShareSheet>();
    if (!options.expansionFiles) options.expansionFiles = std::make_shared<InstalledContent>();

    std::error_code failure;
    // A folder that exists already is no failure, and without a data folder nothing is created and
    // `failure` stays clear.
    if (!options.dataFolder.empty()) std::filesystem::create_directories(options.dataFolder, failure);
    if (failure) throw PlatformError("can't create the data folder " + options.dataFolder + ": " + failure.message());
}

std::string defaultDataFolder(const std::string& application) {
    const SdlMemory<char> path(SDL_GetPrefPath("", application.c_str()));
    if (!path) throw PlatformError(std::string("can't find a data folder: ") + SDL_GetError());
    return folderName(path.get());
}

std::string programFolder() {
    // SDL may be unable to tell the place of the program; the working directory then takes over.
    const SdlMemory<char> path(SDL_GetBasePath());
    return folderName(path ? path.get() : ".");
}

const std::string& dataFolder() {
    return Host::get().options.dataFolder;
}

const std::string& contentFolder() {
    return Host::get().options.contentFolder;
}

ShareSheet& shareSheet() {
    return *Host::get().options.shareSheet;
}

ExpansionFiles& expansionFiles() {
    return *Host::get().options.expansionFiles;
}

ScreenKeyboard* screenKeyboard() {
    return Host::get().options.screenKeyboard.get();
}

void setClipboard(const std::string& text) {
    // Kept even when there is a window, but read back only when there is none.
    Host::get().clipboardText = text;
    if (hasWindow()) SDL_SetClipboardText(text.c_str());
}

std::string clipboard() {
    // SDL hands over memory that must be freed; the temporary owner lives until the text has been
    // copied into the result.
    return hasWindow() ? SdlMemory<char>(SDL_GetClipboardText()).get() : Host::get().clipboardText;
}

const std::string& systemLanguage() {
    return Host::get().options.language;
}

const std::string& applicationVersion() {
    return Host::get().options.version;
}

int64_t unixTime() {
    // With a given start time the clock follows the world's frames, 60 to the second: at frame 150
    // it stands 2 seconds after the start. Asking first whether a Host exists lets the real clock
    // answer before there is one.
    if (Host::exists() && Host::get().options.startTime)
        return *Host::get().options.startTime + static_cast<int64_t>(World::get().frame / 60);
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

namespace screen {

int width() {
    return Host::get().screenWidth;
}

int height() {
    return Host::get().screenHeight;
}

void setResolution(int width, int height) {
    // At least 1 each way, because the window divides by these sizes to scale the picture.
    Host::get().screenWidth = std::max(width, 1);
    Host::get().screenHeight = std::max(height, 1);
}

Vec2 displaySize() {
    return {DISPLAY_WIDTH, DISPLAY_HEIGHT};
}

Rect safeArea() {
    return {0.0f, 0.0f, DISPLAY_WIDTH, DISPLAY_HEIGHT};
}

float dpi() {
    return 326.0f;
}

void keepAwake(bool awake) {
    Host::get().keptAwake = awake;
    if (hasWindow()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool isKeptAwake() {
    return Host::get().keptAwake;
}

void capture(const std::string& fileName) {
    // Drops any folders, so "shots/a.png" becomes "a.png". A further request before the capture is
    // taken replaces this one.
    Host::get().pendingCapture = std::filesystem::path(fileName).filename();
}

}  // namespace screen
}  // namespace engine
