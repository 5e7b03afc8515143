#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/language.h"
#include "core/prelude.h"
#include "core/records/five_cc.h"
#include "core/records/mul_id.h"

namespace brisel {

/// The build-wide settings: where packages come from, the versions, and what the user interface starts with.
class BriselConfigBase {
public:
    struct LanguageCode {
        std::string_view code;
        e_Language language;
    };

    /// Secrets that a deployment may replace. They are never logged or written to the settings file.
    struct Keys {
        uint64_t saveKey = 0x6B1D'93C4'27E8'5AF1;
        uint64_t saveIV = 0x3E72'A905'D4B6'1C8F;
        uint32_t defaultPacketKey = 0x7C41'E29B;
    };

    static constexpr uint32_t VERSION_ASSET = 0x59A5AD95;
    static constexpr uint32_t VERSION_CLIENT = 0x59A5AD95;

    static constexpr std::string_view AssetbundleExt() { return ".pak"; }
    static constexpr FiveCC DefaultFontKind() { return FiveCC("fn30"); }
    static constexpr MulId DefaultTextureId() { return {100, 0, 1}; }
    static constexpr MulId FontsAssetbundleId() { return {0, 1, 0}; }
    static constexpr MulId WindowAssetbundleId() { return {0, 14, 0}; }
    static std::span<const LanguageCode> MessageDataId();

    /// True: packages come from the application's own archive. False: from `httpserver`.
    static bool UseStreaming();
    static void setUseStreaming(bool useStreaming);
    /// An absolute HTTP address that ends in "/".
    static const std::string& httpserver();
    static void setHttpserver(std::string address);

    /// In layout pixels, measured from the top left corner with y growing downward.
    static Rect safeArea();
    static void setSafeArea(const Rect& area);

    /// The system's language while none is set.
    static e_Language language();
    static void setLanguage(e_Language language);

    static Keys& keys();

    /// The working directory with forward slashes and a final slash.
    static std::string CurrentPath();
    static std::string AssetbundlePath();
    /// The folder of the packages: inside the application's archive, or below the server's address.
    static std::string PlatformPath(bool UseStreaming);

    /// The source folders of the content project and its preprocessor; the game reads none of them.
    static constexpr std::string_view ResourcesPath() { return "Assets/Resources/"; }
    static constexpr std::string_view WindowResourceSourcePath() { return "Assets/WindowResource/"; }
    static constexpr std::string_view WindowResourceBinaryPath() { return "wrb/"; }
    static constexpr std::string_view TextureResourcePath() { return "Assets/TextureResource/"; }
    static constexpr std::string_view FontPath() { return "Assets/Fonts/"; }
    static constexpr std::string_view FontResourcePath() { return "Assets/FontResource/"; }
    static constexpr std::string_view SEResourcePath() { return "Assets/SE/"; }
    static constexpr std::string_view BgmResourcePath() { return "Assets/Bgm/"; }
    static constexpr std::string_view Preprocessor() { return "gcc"; }

    /// Back to the build values, as at the start of every run.
    static void reset();
};

class BriselConfig : public BriselConfigBase {
public:
    /// Where a variant of the game would adjust the settings before the main system starts.
    static void initialize() {}
};

}  // namespace brisel
