#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brisel {

/// Where the windows look their captions up.
class IWinCaptionData {
public:
    virtual ~IWinCaptionData() = default;
    virtual std::optional<std::string> find(uint32_t mCaptionId) const = 0;
};

/// What the windows play their sounds through.
class IWinSoundEffect {
public:
    virtual ~IWinSoundEffect() = default;
    virtual void play(uint32_t mSE) = 0;
};

}  // namespace brisel
