#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Decodes a clip piece by piece.
class ClipReader {
public:
    explicit ClipReader(std::shared_ptr<const AudioClip> clip);
    ~ClipReader();

    /// Adds the clip's frames from `position` on into `stereo`, left and right in turn, each side times its gain.
    /// Where a damaged clip gives no more, nothing is added.
    void mixInto(std::span<float> stereo, int64_t position, float left, float right);

private:
    friend class AudioClip;
    struct Ogg;

    std::shared_ptr<const AudioClip> m_clip;
    std::unique_ptr<Ogg> m_ogg;
};

}  // namespace engine
