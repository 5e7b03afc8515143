/*
 * Steps an engine by hand and judges the sound effect manager by the recorded mixer output. The
 * clips hold one steady level, so a sample is the sum of the playing levels times their volumes
 * and tells which sounds are heard. The fixture records into one buffer while it steps; its tests
 * start music or effects, run some steps, then read the last sample or the places of the busy
 * voices. The last two tests leave the mixer aside and check how a sound table is matched to its
 * clips and what happens when packages are empty.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "resources/sound/sound_effect_mgr.h"
#include "resources_fixture.h"

namespace brisel::test {
namespace {

/// A clip of one steady level, so that the mixer's output tells which clips sound.
std::shared_ptr<engine::AudioClip> steadyClip(float level, int frames, std::string name = "clip") {
    return engine::AudioClip::fromSamples(std::move(name), std::vector<float>(frames, level));
}

// Members are built in the order output, engine, player, since the player's node is created inside
// a running engine. The constructor body then adds the main camera and starts recording.
class SoundPlayer : public testing::Test {
protected:
    SoundPlayer() {
        Node::create("camera").addComponent<engine::Camera>().isMain = true;
        engine::recordAudio(&output);
        run(1);
    }
    // Recording writes through a pointer to output, so it must end before the members are
    // destroyed.
    ~SoundPlayer() override { engine::recordAudio(nullptr); }

    // The piece is marked as loaded by hand, so no package is needed. Without introFrames the
    // intro is null rather than an empty clip.
    static std::shared_ptr<CBgmResource> music(uint32_t id, float loopLevel, float introLevel = 0.0f, int introFrames = 0) {
        auto piece = std::make_shared<CBgmResource>(id);
        piece->set(steadyClip(loopLevel, 777), introFrames > 0 ? steadyClip(introLevel, introFrames) : nullptr);
        piece->setState(CResourceBase::e_State::LOADED);
        return piece;
    }
    static CSoundEffect effect(float level, uint8_t priority = 128, uint8_t group = 0, uint8_t polyphony = 0) {
        // Five seconds of sound outlast the few steps of a test, so no voice falls free by itself.
        return {{{}, 1u, 1u, 255, priority, group, polyphony, 1000.0f, 2000.0f}, steadyClip(level, engine::SAMPLE_RATE * 5)};
    }
    /// The level at the end.
    float run(int frames) {
        while (frames-- > 0) m_engine.step();
        return output.empty() ? 0.0f : output.back();
    }
    // The z of a sound serves as its name here. The list keeps the order of the voices, so a
    // newcomer shows up at the index of the sound it replaced.
    std::vector<float> voicePlaces() const {
        std::vector<float> places;
        for (const CAudioSource& voice : player.voices3d()) {
            if (voice.isPlay()) places.push_back(voice.transform().position().z);
        }
        return places;
    }

    std::vector<float> output;
    engine::Engine m_engine;
    CSoundEffectMgr& player = Node::create("sound").addComponent<CSoundEffectMgr>();
};

TEST_F(SoundPlayer, TheLoopFollowsTheIntroToTheSample) {
    player.playBgmResource(music(1, 0.5f, 0.25f, 1001), true, 1.0f);
    run(30);
    const auto first = std::ranges::find_if(output, [](float sample) { return sample != 0.0f; });
    // The output holds two samples per frame, hence the halving.
    EXPECT_GE((first - output.begin()) / 2, engine::SAMPLE_RATE / 10);
    // An intro of 1001 frames is 2002 samples, and the loop must begin at the very next one,
    // without gap or overlap.
    const auto loopStart = first + 2 * 1001;
    EXPECT_THAT(std::vector(first, loopStart), testing::Each(0.25f));
    EXPECT_THAT(std::vector(loopStart, output.end()), testing::Each(0.5f));
}

TEST_F(SoundPlayer, StoppedMusicFadesUnderTheNextPieceAndCanBeAskedForAgain) {
    EXPECT_FALSE(player.fadeout());
    const auto first = music(1, 0.4f);
    player.playBgmResource(first, true, 1.0f);
    run(10);
    player.playBgmResource(first, true, 0.1f);
    EXPECT_FLOAT_EQ(run(10), 0.4f) << "the piece that plays is left alone";

    player.playBgm(0, true, 1.0f);
    player.playBgmResource(first, true, 0.25f);
    // Halfway through the fade the old piece gives 0.4 / 2 = 0.2, and the new one at volume 0.25
    // gives 0.4 * 0.25 = 0.1. After 35 more steps the new one is left alone.
    EXPECT_NEAR(run(30), 0.4f / 2 + 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(run(35), 0.1f);
}

TEST_F(SoundPlayer, AStopDuringAFadeLeavesNothingPlaying) {
    player.playBgmResource(music(1, 0.4f), true, 1.0f);
    run(10);
    player.fadeout();
    player.playBgmResource(music(2, 0.2f), true, 1.0f);
    run(15);
    // One piece is still fading and another plays in full, and this second stop has to end both.
    EXPECT_TRUE(player.fadeout());
    EXPECT_EQ(run(70), 0.0f);
}

TEST_F(SoundPlayer, MusicWithoutAnIntroSilencesTheOldIntro) {
    player.playBgmResource(music(1, 0.4f, 0.3f, engine::SAMPLE_RATE * 5), true, 1.0f);
    run(10);
    player.setVolumeBGM(0.5f);
    player.playBgmResource(music(2, 0.2f), true, 1.0f);
    // The new loop gives 0.2 * 0.5 = 0.1. The five-second intro, if left running, would add 0.3 *
    // 0.5 = 0.15.
    EXPECT_FLOAT_EQ(run(10), 0.1f);
}

TEST_F(SoundPlayer, FourInterfaceSoundsPlayAtOnce) {
    const CSoundEffect click = effect(0.1f);
    EXPECT_EQ(player.play(&click), 0);
    EXPECT_TRUE(player.voices2d().back().isPlay());
    // Together with the play above, four sounds start and the fifth is turned down with 1.
    for (const int result : {0, 0, 0, 1}) EXPECT_EQ(player.play(&click), result);
    player.setVolumeSE(0.5f);
    // Four voices give 4 * 0.1 * 0.5 = 0.2; a fifth would make it 0.25.
    EXPECT_FLOAT_EQ(run(3), 0.2f);
    EXPECT_EQ(player.play(nullptr), -2);
    EXPECT_EQ(player.play(1, 1), -1);
}

TEST_F(SoundPlayer, AVoiceIsTakenOnlyFromASoundThatMattersLess) {
    const CSoundEffect step = effect(0.01f);
    // The first eight fill the voices. The sound at 10 is farther than all of them and is dropped,
    // while the one at 8 takes the voice of the farthest, 9.
    for (const float z : {1, 2, 9, 3, 4, 5, 6, 7, 10, 8}) player.play(&step, Vec3(0, 0, z));
    EXPECT_THAT(voicePlaces(), testing::ElementsAre(1, 2, 8, 3, 4, 5, 6, 7));
    const float before = run(3);

    // Priority 129 beats 128, so this sound gets in although it is the farthest, and again the
    // farthest of the others gives way.
    const CSoundEffect urgent = effect(0.5f, 129);
    player.play(&urgent, Vec3(0, 0, 50));
    EXPECT_THAT(voicePlaces(), testing::ElementsAre(1, 2, 50, 3, 4, 5, 6, 7));
    // Seven steps at 0.01 stay beside the 0.5. Comparing with the level before cancels a gain that
    // is common to the voices.
    EXPECT_NEAR(run(3) / before, (0.5f + 0.07f) / 0.08f, 0.01f);
}

TEST_F(SoundPlayer, AFullGroupOnlyReplacesItsOwn) {
    const CSoundEffect grouped = effect(0.01f, 128, 2, 2);
    // The group holds two, so 9 is dropped and 1 replaces 5, although voices outside the group are
    // free.
    for (const float z : {5, 3, 9, 1}) player.play(&grouped, Vec3(0, 0, z));
    EXPECT_THAT(voicePlaces(), testing::ElementsAre(1, 3));
}

TEST_F(Resources, ASoundTableFindsItsClipsByName) {
    // clang-format off
    const engine::Bytes bytes{0, 0x10, 0xED, 0xFE,   2, 0,
        1, 0, 0, 0,   7, 0, 0, 52,   51, 9, 2, 3,   0, 0, 0x80, 0xBF,   0, 0, 0x80, 0x3F,
        2, 0, 0, 0,   8, 0, 0, 52,   0, 0, 0, 0,    0, 0, 0, 0,         0, 0, 0, 0};
    // clang-format on
    t_SoundParamHeader table;
    ASSERT_TRUE(table.read(bytes));
    const auto later = steadyClip(0.0f, 1, "052_000_00007 (1)");
    CSeResource sounds(1);
    sounds.set(&table.m_aSoundParam, {steadyClip(0.0f, 1, "052_000_00007"), later, steadyClip(0.0f, 1, "nameless")});

    const CSoundEffect* found = sounds.find(1);
    ASSERT_NE(found, nullptr);
    // Two clips carry the same id, one with a suffix after it, and the later in the list wins.
    EXPECT_EQ(found->clip(), later);
    EXPECT_EQ(std::tuple(found->volume(), found->priority(), found->group(), found->minDistance(), found->maxDistance()),
              std::tuple(0.2f, 9, 2, 5.0f, 1.0f));
    EXPECT_EQ(sounds.find(2), nullptr);
    EXPECT_THAT(log.problems(), testing::ElementsAre("audio clip name is illegal:nameless", "can't find audio clip",
                                                     "can't find sound effect:000_000_00002:1"));
    log.clear();
}

TEST_F(Resources, SoundPackagesWithoutTheirContentsLeaveTheLoadersIdle) {
    add(1, {});
    boot();
    // Both requests come before finishLoading, so the two loaders meet the same empty package.
    const auto music = CBgmResourceMgr::Instance()->reference(1);
    EXPECT_EQ(CSeResourceMgr::Instance()->find(1, 1), nullptr);
    finishLoading();
    EXPECT_EQ(music->state(), State::NONE);
    EXPECT_EQ(log.take("this asset is not audio clip000_000_00001.pak"), 1u);
    EXPECT_EQ(log.take("logic error:can't find sound param"), 1u);
}

}  // namespace
}  // namespace brisel::test
