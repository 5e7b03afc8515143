/*
 * Renders ABC scores through abc2midi and fluidsynth into clips, normally an intro that plays once
 * and a loop that follows it. Scores are read and declared one after the other, rendered in
 * parallel, and added to their packages once their futures are collected. Lengths and offsets
 * count single floats of interleaved stereo, so they have to stay even.
 */
#include <cmath>
#include <future>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "pack/audio/midi.h"
#include "pack/audio/samples.h"
#include "pack/frame/packer.h"
#include "resources/sound/bgm_resource.h"

namespace pack {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int STEREO = 2;
/// Every piece is brought to this root mean square, and its rare peaks are bent to stay below 1.
constexpr float MUSIC_LOUDNESS = 0.14f;
// Samples up to this level pass the limiter unbent.
constexpr float LIMITER_KNEE = 0.7f;
/// How long notes and the hall ring on after the last bar.
constexpr double TAIL_SECONDS = 2.5;

/// An ABC file and what its comment lines say about it.
struct Score {
    std::string path;
    std::string text;
    brisel::MulId id;
    int tunes = 0;
    bool playsOnce = false;
};

/// One tune as it sounds: its bars, and after `length` samples their tail.
struct Rendering {
    Samples samples;
    size_t length;
};

// For a score that plays once, intro stays empty and loop holds the whole tune with its tail.
struct Piece {
    Samples intro;
    Samples loop;
};

Score readScore(Packer& packer, const std::string& path) {
    constexpr std::string_view ID_LINE = "%id ";
    Score score{path, packer.readText(path)};
    std::istringstream lines(score.text);
    for (std::string line; std::getline(lines, line);) {
        // An unreadable id becomes 0 and is then reported like a missing one.
        if (line.starts_with(ID_LINE)) score.id = parseId(line.substr(ID_LINE.size())).value_or(0);
        score.playsOnce |= line == "%once";
        score.tunes += line.starts_with("X:");
    }
    if (score.id == 0) throw ContentError({path}, "needs a line such as %id 51.0.0");
    // Two tunes are refused together with %once, because an intro only makes sense before a loop.
    if (score.tunes != 1 && (score.tunes != 2 || score.playsOnce)) {
        throw ContentError({path}, "should hold one tune, or an intro X:1 and a loop X:2");
    }
    packer.declare("music", score.id, {path});
    return score;
}

// Rounds to whole frames before doubling; rounding the product could give an odd count and swap
// left and right.
size_t stereoSamples(double seconds) {
    return STEREO * static_cast<size_t>(std::lround(seconds * engine::SAMPLE_RATE));
}

Rendering renderTune(const Workshop& workshop, const Score& score, int tune) {
    workshop.write("score.abc", score.text);
    std::istringstream remarks(workshop.run({"abc2midi", "score.abc", std::to_string(tune), "-o", "tune.mid"}));
    // A warning from abc2midi stops the piece just as an error does.
    for (std::string line; std::getline(remarks, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) throw ContentError({score.path}, line);
    }
    workshop.run({"fluidsynth", "-ni", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55",
                  "-r", std::to_string(engine::SAMPLE_RATE), "-T", "raw", "-O", "float", "-F", "tune.f32", SOUND_FONT,
                  "tune.mid"});

    Rendering rendering{readSamples(workshop, "tune.f32"),
                        stereoSamples(secondsInWholeBars(workshop.read("tune.mid")))};
    // looped and loudnessOf divide by the length, and the gain divides by the loudness, so neither
    // may be zero from here on.
    if (rendering.length == 0 || peakOf(rendering.samples) == 0.0f) throw ContentError({score.path}, "is silent");
    // Cuts or pads the synthesiser's output, so that each rendering has exactly its bars plus the
    // tail.
    rendering.samples.resize(rendering.length + stereoSamples(TAIL_SECONDS));
    return rendering;
}

/// The tune as it sounds when it follows itself, starting `offset` samples in.
Samples looped(const Rendering& tune, size_t offset) {
    Samples loop(tune.length);
    // The tail wraps round onto the beginning: with a length of 4 and 6 samples, samples 4 and 5
    // are added to 0 and 1.
    for (size_t i = 0; i < tune.samples.size(); ++i) loop[i % tune.length] += tune.samples[i];
    // The remainder keeps the rotation inside a tune shorter than the offset.
    std::rotate(loop.begin(), loop.begin() + offset % tune.length, loop.end());
    return loop;
}

// The tail adds its energy, but the mean is taken over the bars alone.
float loudnessOf(const Rendering& tune) {
    double energy = 0.0;
    for (const float sample : tune.samples) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(tune.length)));
}

// Above the knee tanh bends the excess, so the result cannot pass 0.97: a sample of 1.0 has an
// excess of 0.3 and becomes 0.7 + 0.27 * tanh(0.3 / 0.27), about 0.92. The slope is 1 at the knee,
// which leaves no corner there.
void level(Samples& samples, float gain) {
    constexpr float HEADROOM = 0.97f - LIMITER_KNEE;
    for (float& sample : samples) {
        sample *= gain;
        const float excess = std::abs(sample) - LIMITER_KNEE;
        if (excess > 0.0f) sample = std::copysign(LIMITER_KNEE + HEADROOM * std::tanh(excess / HEADROOM), sample);
    }
}

Piece renderPiece(const Workshop& workshop, const Score& score) {
    // The last tune is the main one: X:1 when alone, X:2 after an intro.
    const Rendering main = renderTune(workshop, score, score.tunes);
    Piece piece;
    if (score.playsOnce) {
        piece.loop = main.samples;
    } else {
        // The intro runs on into the first pass until its own tail has died away, and the loop takes over from there.
        // So neither joint can be heard, and a piece without an intro still starts clean.
        const Rendering intro = score.tunes == 2 ? renderTune(workshop, score, 1) : Rendering{};
        piece.intro = intro.samples;
        mixInto(piece.intro, main.samples, intro.length);
        // Ends the clip one tail length into the main tune, the very point at which the loop below
        // begins. Changing one of the two offsets alone would make the music jump.
        piece.intro.resize(intro.length + stereoSamples(TAIL_SECONDS));
        piece.loop = looped(main, stereoSamples(TAIL_SECONDS));
    }
    // One gain for both parts, taken from the main tune, avoids a step in volume where the intro
    // hands over.
    const float gain = MUSIC_LOUDNESS / loudnessOf(main);
    level(piece.intro, gain);
    level(piece.loop, gain);
    return piece;
}

std::vector<engine::AssetFile> clipsOf(const Packer& packer, const Score& score) {
    const Workshop workshop({score.path});
    std::optional<Piece> piece;
    const auto clip = [&](const std::string& name, Samples Piece::*part) {
        return engine::AssetFile{name, engine::AssetKind::Sound, packer.cached({"music", name, score.text}, [&] {
                                     // Both clips share one rendering, made by whichever encoder
                                     // runs first.
                                     if (!piece) piece = renderPiece(workshop, score);
                                     return encodeOgg(workshop, (*piece).*part, STEREO);
                                 })};
    };
    std::vector clips{clip("music", &Piece::loop)};
    if (!score.playsOnce) clips.push_back(clip(std::string("music") + brisel::CBgmResource::INTRO_MARK, &Piece::intro));
    return clips;
}

void packMusic(Packer& packer) {
    std::map<uint32_t, std::future<std::vector<engine::AssetFile>>> pieces;
    for (const std::string& path : packer.files("music", ".abc")) {
        packer.attempt([&] {
            const Score score = readScore(packer, path);
            // The score is copied into the task, while std::cref is needed to pass the packer by
            // reference.
            pieces[score.id] = std::async(std::launch::async, clipsOf, std::cref(packer), score);
        });
    }
    for (auto& piece : pieces) {
        packer.attempt([&] {
            // get rethrows what the task threw, so a failed render surfaces inside this attempt.
            // Packages are filled on this thread only.
            for (engine::AssetFile& clip : piece.second.get()) packer.package(piece.first).add(std::move(clip));
        });
    }
}

const Kind MUSIC("music", packMusic);

}  // namespace
}  // namespace pack
