/*
 * Plays clips on a tree of nodes by computing a whole pose before it writes to the nodes. advance
 * moves the time and weight of the enabled states, calls sample, halts finished clips and delivers
 * events last. sample binds tracks to targets, resets the targets to their rest pose, blends the
 * layers from low to high, adds the additive states and writes the result. States refer to targets
 * by index, so the animator's list of targets only grows at its end.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/running.h"

namespace engine {
namespace {

enum Channel { POSITION, ROTATION, SCALE };

Vec3 blend(const Vec3& from, const Vec3& to, float t) {
    return lerp(from, to, t);
}

Quat blend(const Quat& from, const Quat& to, float t) {
    return nlerp(from, to, t);
}

// Needs at least one key, sorted by time. upper_bound finds the first key later than the time, so
// the two neighbours differ in time and the divisor isn't 0; of keys at the same time the last one
// counts. With keys at 0 and 2, a time of 0.5 gives 0.25 of the way.
template <class T>
T valueAt(const std::vector<Key<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key<T>& last = next[-1];
    return blend(last.value, next->value, (time - last.time) / (next->time - last.time));
}

/// Where in its clip a state stands.
float poseTime(const AnimationState& state, float time) {
    if (state.length() <= 0.0f) return 0.0f;
    return state.wrap == WrapMode::Loop ? repeat(time, state.length()) : std::clamp(time, 0.0f, state.length());
}

/// Whether a step from one time to another passes an event. The time that it starts from counts; the one that it ends
/// on is left to the next step, unless the clip ends there.
bool passes(const AnimationState& state, float from, float to, float eventTime) {
    if (state.wrap == WrapMode::Loop && state.length() > 0.0f) {
        // Moves the event to its first occurrence from the start of the step, in the direction of
        // travel. With a length of 2, an event at 0.5 and a step from 2.4 to 2.6, laps is 0.95,
        // rounded up to 1, and the event at 2.5 is passed. It counts once per step, even over
        // several laps.
        const float laps = (from - eventTime) / state.length();
        eventTime += state.length() * (to > from ? std::ceil(laps) : std::floor(laps));
    }
    return to > from ? from <= eventTime && eventTime < to : to < eventTime && eventTime <= from;
}

}  // namespace

AnimationState& Animator::addClip(std::shared_ptr<const Clip> clip) {
    // Held by pointer, so the returned reference stays valid when the list grows.
    return *m_states.emplace_back(std::make_unique<AnimationState>(std::move(clip)));
}

AnimationState* Animator::state(std::string_view clipName) const {
    for (const auto& candidate : m_states)
        if (candidate->name() == clipName) return candidate.get();
    return nullptr;
}

AnimationState* Animator::defaultState() const {
    if (AnimationState* named = state(defaultClip)) return named;
    return m_states.empty() ? nullptr : m_states.front().get();
}

void Animator::halt(AnimationState& state) {
    state.enabled = false;
    state.time = 0.0f;
    state.weight = 0.0f;
    state.m_fadeRate = 0.0f;
}

bool Animator::play(std::string_view clipName) {
    return crossFade(clipName, 0.0f);
}

bool Animator::playDefault() {
    const AnimationState* first = defaultState();
    return first && play(first->name());
}

bool Animator::crossFade(std::string_view clipName, float duration) {
    AnimationState* next = state(clipName);
    if (!next) return false;

    bool fades = false;
    for (const auto& other : m_states) {
        if (other.get() == next || other->layer != next->layer || !other->enabled) continue;
        if (duration > 0.0f && other->weight > 0.0f) {
            other->m_fadeRate = -other->weight / duration;
            fades = true;
        } else {
            halt(*other);
        }
    }
    // With nothing to fade from, the clip would come out of the rest pose.
    next->weight = !fades ? 1.0f : next->enabled ? next->weight : 0.0f;
    // Old and new weights reach their ends together. Over 0.5 seconds a state at weight 1 falls by
    // 2 per second and a new one rises by 2; one that is already playing at 0.25 keeps that and
    // rises by 1.5.
    next->m_fadeRate = fades ? (1.0f - next->weight) / duration : 0.0f;
    next->enabled = true;
    return true;
}

void Animator::stop(std::string_view clipName) {
    if (AnimationState* named = state(clipName)) halt(*named);
}

void Animator::stop() {
    for (const auto& each : m_states) halt(*each);
}

bool Animator::isPlaying() const {
    return std::ranges::any_of(m_states, [](const auto& each) { return each->enabled; });
}

bool Animator::isPlaying(std::string_view clipName) const {
    const AnimationState* named = state(clipName);
    return named && named->enabled;
}

void Animator::advance(float elapsed) {
    std::vector<const ClipEvent*> due;
    for (const auto& each : m_states) {
        if (!each->enabled) continue;
        const float from = each->time;
        each->time += elapsed * each->speed;
        // Gathered before the state may be halted, which would set its time back. A state that
        // fades out sends nothing.
        for (const ClipEvent& event : each->clip().events)
            if (each->m_fadeRate >= 0.0f && passes(*each, from, each->time, event.time)) due.push_back(&event);

        each->weight = clamp01(each->weight + each->m_fadeRate * elapsed);
        if (each->m_fadeRate < 0.0f && each->weight <= 0.0f) halt(*each);
    }

    // Comes before finished clips are halted, so their last pose still reaches the nodes.
    sample();
    // The end must be exceeded, not just reached, so that an event at the very end is sent: with a
    // length of 1, a step ending on 1.0 leaves it to the next step, which starts there.
    for (const auto& each : m_states)
        if (each->enabled && each->wrap == WrapMode::Once)
            if (each->speed >= 0.0f ? each->time > each->length() : each->time < 0.0f) halt(*each);

    // Delivered after the loops over m_states, since a receiver may play, stop or add clips.
    for (const ClipEvent* event : due)
        node().deliver<ClipEventReceiver>([event](ClipEventReceiver& receiver) { receiver.onClipEvent(*event); });
}

void Animator::bind(AnimationState& state) {
    // Binding happens once per state, so a node that isn't found now is left out for good.
    if (std::exchange(state.m_bound, true)) return;
    for (const Track& track : state.clip().tracks) {
        Node* moved = track.node.empty() ? &node() : node().find(track.node);
        if (!moved) {
            state.m_targets.push_back(-1);
            continue;
        }
        auto target = std::ranges::find(m_targets, moved, [](const Target& known) { return known.node.get(); });
        // A known node keeps the rest pose taken when it was first bound, before a clip of this
        // animator moved it.
        if (target == m_targets.end())
            target = m_targets.insert(target,
                                      {moved, {moved->localPosition(), moved->localRotation(), moved->localScale()}});
        target->moved[POSITION] |= !track.positions.empty();
        target->moved[ROTATION] |= !track.rotations.empty();
        target->moved[SCALE] |= !track.scales.empty();
        state.m_targets.push_back(static_cast<int>(target - m_targets.begin()));
    }
}

void Animator::beginPose() {
    for (Target& target : m_targets) target.pose = target.rest;
}

// Each state moves the pose towards its own by `share`.
void Animator::blendIn(const AnimationState& state, float time, float share) {
    const std::vector<Track>& tracks = state.clip().tracks;
    const auto mix = [&](auto& value, const auto& keys) {
        if (!keys.empty()) value = share >= 1.0f ? valueAt(keys, time) : blend(value, valueAt(keys, time), share);
    };
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (state.m_targets[i] < 0) continue;
        Pose& pose = m_targets[state.m_targets[i]].pose;
        mix(pose.position, tracks[i].positions);
        mix(pose.rotation, tracks[i].rotations);
        mix(pose.scale, tracks[i].scales);
    }
}

// The states of one layer give a weighted mean. Where a clip moves nothing, what lies below the layer is its part.
void Animator::blendLayer(std::span<AnimationState* const> states) {
    float total = 0.0f;
    for (const AnimationState* each : states) total += each->weight;
    if (states.size() == 1) return blendIn(*states[0], poseTime(*states[0], states[0]->time), total);

    for (Target& target : m_targets) target.below = target.mean = target.pose;
    // What the weights leave short of 1 belongs to the pose below. Weights 0.25 and 0.75 start at
    // 0 and give shares of 1 and 0.75; weights 0.2 and 0.3 start at 0.5 and give 0.2/0.7 and
    // 0.3/1.0, so the lower pose keeps half.
    float covered = std::max(0.0f, 1.0f - total);
    for (const AnimationState* each : states) {
        for (Target& target : m_targets) target.pose = target.below;
        blendIn(*each, poseTime(*each, each->time), 1.0f);
        covered += each->weight;
        const float share = each->weight / covered;
        for (Target& target : m_targets)
            target.mean = {blend(target.mean.position, target.pose.position, share),
                           blend(target.mean.rotation, target.pose.rotation, share),
                           blend(target.mean.scale, target.pose.scale, share)};
    }
    for (Target& target : m_targets) target.pose = target.mean;
}

void Animator::addOn(const AnimationState& state) {
    const float time = poseTime(state, state.time);
    const std::vector<Track>& tracks = state.clip().tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (state.m_targets[i] < 0) continue;
        Pose& pose = m_targets[state.m_targets[i]].pose;
        const Track& track = tracks[i];
        if (!track.positions.empty())
            pose.position += (valueAt(track.positions, time) - track.positions[0].value) * state.weight;
        if (!track.rotations.empty())
            pose.rotation *=
                nlerp({}, conjugate(track.rotations[0].value) * valueAt(track.rotations, time), state.weight);
        if (!track.scales.empty()) pose.scale += (valueAt(track.scales, time) - track.scales[0].value) * state.weight;
    }
}

void Animator::applyPose() {
    for (const Target& target : m_targets) {
        Node* moved = target.node;
        // A destroyed node reads as null; its entry stays so that the indices held by the states
        // remain right.
        if (!moved) continue;
        // Parts that no bound clip moves are not written, so other code may set them.
        if (target.moved[POSITION]) moved->setLocalPosition(target.pose.position);
        if (target.moved[ROTATION]) moved->setLocalRotation(target.pose.rotation);
        if (target.moved[SCALE]) moved->setLocalScale(target.pose.scale);
    }
}

void Animator::sample() {
    // Sorted by layer, with the additive states last.
    const auto rank = [](const AnimationState* each) { return std::pair(each->additive, each->layer); };
    m_playing.clear();
    for (const auto& each : m_states) {
        if (!each->enabled || !(each->weight > 0.0f)) continue;
        bind(*each);
        m_playing.insert(std::ranges::upper_bound(m_playing, rank(each.get()), {}, rank), each.get());
    }
    // With nothing playing the nodes keep their last pose instead of going back to rest.
    if (m_playing.empty()) return;

    // Binding must be complete by now, as a target added later would miss its reset to rest.
    beginPose();
    auto first = m_playing.begin();
    while (first != m_playing.end() && !(*first)->additive) {
        const auto end = std::ranges::upper_bound(first, m_playing.end(), rank(*first), {}, rank);
        blendLayer({first, end});
        first = end;
    }
    for (; first != m_playing.end(); ++first) addOn(**first);
    applyPose();
}

bool Animator::sampleClip(std::string_view clipName, float time) {
    AnimationState* named = state(clipName);
    if (!named) return false;
    bind(*named);
    beginPose();
    blendIn(*named, poseTime(*named, time), 1.0f);
    applyPose();
    return true;
}

void Animator::activated() {
    Running<Animator>::add(this);
    if (playAutomatically && !isPlaying()) playDefault();
}

void Animator::deactivated() {
    Running<Animator>::remove(this);
}

void Animator::destroyed() {
    for (const auto& each : m_states) each->expireRefs();
}

void Animator::copyFrom(const Component& source, const NodeMap&) {
    const auto& original = static_cast<const Animator&>(source);
    defaultClip = original.defaultClip;
    playAutomatically = original.playAutomatically;
    // The settings of each state come along; what it is playing does not.
    for (const auto& each : original.m_states) {
        // The clip is shared with the original, but the bindings aren't copied: the new state
        // finds its nodes under its own animator when it is first sampled.
        AnimationState& state = addClip(each->m_clip);
        state.speed = each->speed;
        state.layer = each->layer;
        state.additive = each->additive;
        state.wrap = each->wrap;
    }
}

}  // namespace engine
