#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace engine {

struct Voice;

/// Plays one clip at a time. Changes to the fields reach a playing sound at the end of the step.
class AudioSource : public Component {
public:
    /// Starts `clip` from its beginning, in place of whatever the source was playing.
    void play();
    /// The same at a time on the audio clock. The source counts as playing while it waits.
    void playAt(double audioTime);
    void stop();
    bool isPlaying() const;

    void deactivated() override { stop(); }
    /// Takes the settings; a copy is silent until it is played.
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    /// Heard from its node's position: in full within `minDistance` of the listener, not at all beyond `maxDistance`.
    bool positioned = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

private:
    std::shared_ptr<Voice> m_voice;
};

/// Where positioned sounds are heard from: the one that began to run last. Without one they play in full.
class AudioListener : public Component {
public:
    void activated() override;
    void deactivated() override;
};

/// The audio clock, in seconds. Without a device it advances with the game's steps.
double audioTime();

/// Without a device: appends the mixer's output of every following step, left and right in turn. Null ends that.
void recordAudio(std::vector<float>* samples);

}  // namespace engine
