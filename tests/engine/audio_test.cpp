/*
 * Records what the engine mixes and compares it with expected samples. Sources are created on
 * nodes and started, and each engine step appends interleaved stereo frames to the output. One
 * test checks the timing of scheduled sounds sample by sample, the other the loudness of a sound
 * as its node moves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace engine {
namespace {

class Audio : public testing::Test {
protected:
    // The recorder keeps a pointer to the vector, which is declared before the engine and so
    // outlives it.
    Audio() { recordAudio(&output); }

    static AudioSource& addSource(std::vector<float> samples) {
        auto& source = Node::create("source").addComponent<AudioSource>();
        source.clip = AudioClip::fromSamples("clip", std::move(samples));
        return source;
    }

    std::vector<float> output;
    Engine engine;
};

TEST_F(Audio, AnIntroAndALoopJoinToTheSample) {
    constexpr int DELAY = 4410, INTRO = 1001, LOOP = 307;
    const auto ramp = [](int first, int count) {
        std::vector<float> samples;
        // Dividing by a power of two is exact in a float, so the samples can be compared with ==
        // later on.
        for (int i = first; i < first + count; ++i) samples.push_back(static_cast<float>(i + 1) / 4096);
        return samples;
    };
    AudioSource& intro = addSource(ramp(0, INTRO));
    AudioSource& loop = addSource(ramp(INTRO, LOOP));
    loop.loop = true;
    intro.playAt(audioTime() + 0.1);
    // No step runs between the two calls, so both see the same audioTime() and the loop starts
    // where the intro ends.
    loop.playAt(audioTime() + 0.1 + intro.clip->length());
    // A source that is scheduled but not yet heard already counts as playing.
    EXPECT_TRUE(loop.isPlaying());
    for (int i = 0; i < 12; ++i) engine.step();

    for (int frame = 0; frame < std::ssize(output) / 2; ++frame) {
        const int played = frame - DELAY;
        // The two ramps count on from each other: frame 4410 holds 1, the intro ends with 1001,
        // the loop runs from 1002 to 1308 and then starts over at 1002.
        const int expected = played < 0 ? 0 : 1 + (played < INTRO ? played : INTRO + (played - INTRO) % LOOP);
        ASSERT_EQ(output[2 * frame] * 4096, expected) << "frame " << frame;
    }
    EXPECT_FALSE(intro.isPlaying());
}

TEST_F(Audio, APositionedSoundFadesWithDistanceAndEndsWithItsNode) {
    Node::create("ear").addComponent<AudioListener>();
    // One second of sound outlasts the four steps below, so silence cannot come from the clip's
    // end.
    AudioSource& source = addSource(std::vector(SAMPLE_RATE, 0.8f));
    source.positioned = true;
    source.maxDistance = 9.0f;
    source.play();
    const auto heardAt = [&](const Vec3& position) {
        source.node().setPosition(position);
        engine.step();
        return Vec2(output.end()[-2], output.back());
    };
    EXPECT_EQ(heardAt({0, 0, 1}), Vec2(0.8f));
    // Loudness falls in a straight line from distance 1 to maxDistance: (9 - 5) / 8 * 0.8 = 0.4. A
    // sound fully to the right keeps half of that on the left.
    EXPECT_EQ(heardAt({5, 0, 0}), Vec2(0.2f, 0.4f));
    EXPECT_EQ(heardAt({0, 0, 9}), Vec2());
    source.node().destroy();
    // heardAt() still moves the node after destroy(), so the removal has to wait for the step
    // inside it.
    EXPECT_EQ(heardAt({}), Vec2());
}

}  // namespace
}  // namespace engine
