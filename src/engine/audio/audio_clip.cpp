/*
 * Turns Ogg Vorbis bytes or ready samples into clips, and mixes any stretch of a clip into a
 * stereo buffer. `fromOgg` opens the bytes once, only to check them and to learn the channels and
 * the length. Each `ClipReader` then opens a decoder of its own over the clip's bytes, so several
 * readers can stand at different places in one clip. The decoder merely views those bytes; the
 * reader's shared pointer to the clip keeps them alive.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/audio/clip_reader.h"

namespace engine {

/// An Ogg Vorbis file that is read from memory.
struct ClipReader::Ogg {
    explicit Ogg(std::span<const uint8_t> fileBytes) : bytes(fileBytes) {
        isOpen = ov_open_callbacks(this, &file, nullptr, 0, {read, seek, nullptr, tell}) == 0;
    }
    // The open decoder holds this object's address as its data source, so the object must stay
    // where it is.
    Ogg(const Ogg&) = delete;
    ~Ogg() {
        if (isOpen) ov_clear(&file);
    }

    static size_t read(void* into, size_t size, size_t count, void* self) {
        Ogg& ogg = *static_cast<Ogg*>(self);
        // Hands out whole items only: with 10 bytes left and items of 4, at most 2. At the end
        // this gives 0, which the decoder takes as the end of the file.
        count = std::min(count, (ogg.bytes.size() - ogg.offset) / size);
        std::copy_n(ogg.bytes.data() + ogg.offset, size * count, static_cast<uint8_t*>(into));
        ogg.offset += size * count;
        return count;
    }
    static int seek(void* self, ogg_int64_t offset, int whence) {
        Ogg& ogg = *static_cast<Ogg*>(self);
        if (whence != SEEK_SET) offset += static_cast<ogg_int64_t>(whence == SEEK_CUR ? ogg.offset : ogg.bytes.size());
        // The end itself is a valid place, since the decoder seeks there to learn the file's size.
        if (offset < 0 || offset > std::ssize(ogg.bytes)) return -1;
        ogg.offset = static_cast<size_t>(offset);
        return 0;
    }
    static long tell(void* self) { return static_cast<long>(static_cast<Ogg*>(self)->offset); }

    std::span<const uint8_t> bytes;
    size_t offset = 0;
    OggVorbis_File file{};
    bool isOpen = false;
};

std::shared_ptr<AudioClip> AudioClip::fromOgg(std::string name, std::vector<uint8_t> bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    clip->m_ogg = std::move(bytes);

    ClipReader::Ogg ogg(clip->m_ogg);
    // A chained file could change its rate or channels midway. With a single stream, the info of
    // stream 0 holds throughout.
    if (!ogg.isOpen || ov_streams(&ogg.file) != 1) return nullptr;
    const vorbis_info& info = *ov_info(&ogg.file, 0);
    clip->m_channels = info.channels;
    clip->m_frames = ov_pcm_total(&ogg.file, 0);
    return info.rate == SAMPLE_RATE && info.channels <= 2 && clip->m_frames > 0 ? clip : nullptr;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    clip->m_channels = channels;
    clip->m_frames = std::ssize(samples) / channels;
    clip->m_samples = std::move(samples);
    return clip;
}

ClipReader::ClipReader(std::shared_ptr<const AudioClip> clip) : m_clip(std::move(clip)) {
    if (!m_clip->m_ogg.empty()) m_ogg = std::make_unique<Ogg>(m_clip->m_ogg);
}

ClipReader::~ClipReader() = default;

void ClipReader::mixInto(std::span<float> stereo, int64_t position, float left, float right) {
    const int channels = m_clip->m_channels;
    const auto add = [&](const float* leftSamples, const float* rightSamples, size_t stride, size_t frames) {
        for (size_t i = 0; i < frames; ++i) {
            stereo[2 * i] += leftSamples[i * stride] * left;
            stereo[2 * i + 1] += rightSamples[i * stride] * right;
        }
        stereo = stereo.subspan(2 * frames);
    };

    if (!m_ogg) {
        const float* first = m_clip->m_samples.data() + position * channels;
        // In mono both pointers are the same, so each side gets the one channel. In stereo the
        // right side starts one sample later, and both skip 2 at a time. The position and length
        // are not checked here; the caller stays within the clip.
        return add(first, first + channels - 1, channels, stereo.size() / 2);
    }
    OggVorbis_File* file = &m_ogg->file;
    // Seeks only when the decoder stands elsewhere, so a sound that simply plays on is decoded
    // without a break.
    if (!m_ogg->isOpen || (ov_pcm_tell(file) != position && ov_pcm_seek(file, position) != 0)) return;
    while (!stereo.empty()) {
        float** samples = nullptr;
        // May give fewer frames than asked for, hence the loop; `add` moves `stereo` past what is
        // filled.
        const long frames = ov_read_float(file, &samples, static_cast<int>(stereo.size() / 2), nullptr);
        if (frames <= 0) return;
        add(samples[0], samples[channels - 1], 1, frames);
    }
}

}  // namespace engine
