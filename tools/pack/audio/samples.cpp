/*
 * Moves samples between memory and the raw float files that sox and other tools exchange in a
 * workshop, and does simple arithmetic on them. Raw files have no header, so rate and channel
 * count must be given on each command line.
 */
#include "pack/audio/samples.h"

#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"

namespace pack {

std::vector<std::string> soxRawFile(const std::string& file, int channels) {
    return {"-t", "f32", "-r", std::to_string(engine::SAMPLE_RATE), "-c", std::to_string(channels), file};
}

Samples readSamples(const Workshop& workshop, const std::string& file) {
    const engine::Bytes bytes = workshop.read(file);
    // The division drops an incomplete float at the end.
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

engine::Bytes encodeOgg(const Workshop& workshop, const Samples& samples, int channels) {
    workshop.write("mix.f32", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    std::vector<std::string> command = soxRawFile("mix.f32", channels);
    // sox takes global options first, then the input with its format, then the output. -R makes
    // its random numbers repeatable.
    command.insert(command.begin(), {"sox", "-R"});
    command.insert(command.end(), {"-C", "4", "mix.ogg"});
    workshop.run(command);
    return workshop.read("mix.ogg");
}

void mixInto(Samples& into, const Samples& from, size_t offset, float gain) {
    // Resizing may move the buffer, so the pointer is taken afterwards. Added samples start at
    // zero.
    into.resize(std::max(into.size(), offset + from.size()));
    float* target = into.data() + offset;
    for (const float sample : from) *target++ += sample * gain;
}

void amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

float peakOf(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace pack
