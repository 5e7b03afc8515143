#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The rate of the mixer and of every clip.
inline constexpr int SAMPLE_RATE = 44100;

/// A sound, mono or stereo. An Ogg Vorbis clip stays compressed and is decoded as it plays.
class AudioClip {
public:
    /// Null when the bytes are no Ogg Vorbis file of one or two channels at `SAMPLE_RATE`.
    static std::shared_ptr<AudioClip> fromOgg(std::string name, std::vector<uint8_t> bytes);
    /// From interleaved samples in -1..1.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<float> samples, int channels = 1);

    const std::string& name() const { return m_name; }
    int64_t frames() const { return m_frames; }
    /// In seconds. Add it to a time on the audio clock as a double, and the sum is exact to the sample.
    double length() const { return static_cast<double>(m_frames) / SAMPLE_RATE; }

private:
    friend class ClipReader;

    std::string m_name;
    std::vector<uint8_t> m_ogg;
    std::vector<float> m_samples;
    int m_channels = 1;
    int64_t m_frames = 0;
};

}  // namespace engine
