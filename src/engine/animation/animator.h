#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/node.h"

namespace engine {

/// The playback of one clip on one animator. It ends with its animator: keep it in a `Ref`.
class AnimationState : public Tracked {
public:
    explicit AnimationState(std::shared_ptr<const Clip> clip) : wrap(clip->wrap), m_clip(std::move(clip)) {}

    const Clip& clip() const { return *m_clip; }
    const std::string& name() const { return m_clip->name; }
    float length() const { return m_clip->length; }
    /// Time over length, not wrapped; 1 for a clip without length.
    float normalizedTime() const { return length() > 0.0f ? time / length() : 1.0f; }
    void setNormalizedTime(float value) { time = value * length(); }

    float time = 0.0f;
    float speed = 1.0f;
    float weight = 0.0f;
    bool enabled = false;
    /// A higher layer covers the lower ones, for the nodes that it moves.
    int layer = 0;
    /// Adds its difference from the clip's first pose on top of the others.
    bool additive = false;
    WrapMode wrap;

private:
    friend class Animator;

    std::shared_ptr<const Clip> m_clip;
    /// For each track, the animator's target that it moves, or -1.
    std::vector<int> m_targets;
    bool m_bound = false;
    /// Change of the weight per second during a cross-fade.
    float m_fadeRate = 0.0f;
};

/// Plays clips on its node and the nodes below it, seen or not. While it is disabled, time and pose stand still.
///
/// What an earlier clip has moved, but none of the playing ones moves, returns to where it stood before.
class Animator : public Component {
public:
    AnimationState& addClip(std::shared_ptr<const Clip> clip);
    /// Null for an unknown clip.
    AnimationState* state(std::string_view clipName) const;
    /// In the order of addition.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return m_states; }
    /// The state of `defaultClip`, or else the first; null without clips.
    AnimationState* defaultState() const;

    /// Enables the state at full weight, at the time it has, and stops the others of its layer. False when unknown.
    bool play(std::string_view clipName);
    bool playDefault();
    /// The same over a time: the others of the layer fade out and then stop.
    bool crossFade(std::string_view clipName, float duration);
    /// Disables and rewinds. The pose stays as it is.
    void stop(std::string_view clipName);
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view clipName) const;

    /// Poses the nodes at once from the enabled states, whether the animator runs or not.
    void sample();
    /// Poses the nodes from one clip alone at a time, leaving the states as they are.
    bool sampleClip(std::string_view clipName, float time);
    /// Moves time on, poses the nodes and sends the clips' events. The engine calls it in every step.
    void advance(float elapsed);

    void activated() override;
    void deactivated() override;
    void destroyed() override;
    void copyFrom(const Component& source, const NodeMap& nodes) override;

    std::string defaultClip;
    /// Plays the default clip whenever the animator begins to run with nothing playing.
    bool playAutomatically = false;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Target {
        Ref<Node> node;
        Pose rest;
        Pose pose;
        /// While the states of a layer are blended: the pose under that layer, and the mean so far.
        Pose below;
        Pose mean;
        /// Whether a clip has moved its position, rotation and scale.
        bool moved[3] = {};
    };

    void bind(AnimationState& state);
    void beginPose();
    void blendIn(const AnimationState& state, float time, float share);
    void blendLayer(std::span<AnimationState* const> states);
    void addOn(const AnimationState& state);
    void applyPose();
    static void halt(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::vector<Target> m_targets;
    std::vector<AnimationState*> m_playing;
};

}  // namespace engine
