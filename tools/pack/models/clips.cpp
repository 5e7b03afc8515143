/*
 * Turns written descriptions of animation clips into engine clips for one rig. buildClips first
 * gathers the descriptions by name, where a later one replaces its namesake and may build on an
 * earlier one, and then hands each to a ClipReader of its own. The reader lays poses over each
 * other, collects one curve per channel from the keys and tracks, and bakes the curves into engine
 * tracks. Values are written relative to the rest pose of a node and are joined with it only in
 * that last step. Times are divided by the speed of the clip as they enter a curve or an event.
 */
#include "pack/models/clips.h"

#include <algorithm>

#include "pack/frame/packer.h"
#include "pack/models/curve.h"

namespace pack::models {
namespace {

enum class Property { Turn, At, Scale };

// Compares by node first and property second, so a map keeps the channels of one node together.
// addCurve depends on that.
struct Channel {
    std::string node;
    Property property;

    auto operator<=>(const Channel&) const = default;
    // Values are relative to the rest pose: no turn, no offset, and a scale factor of 1.
    engine::Vec3 atRest() const { return engine::Vec3(property == Property::Scale ? 1.0f : 0.0f); }
    // Mirrors left and right, across the plane x = 0: a turn of (10, 20, 30) becomes (10, -20,
    // -30), an offset changes the sign of x, and a scale stays the same.
    engine::Vec3 mirror(engine::Vec3 value) const {
        if (property == Property::Turn) return {value.x, -value.y, -value.z};
        return property == Property::At ? engine::Vec3(-value.x, value.y, value.z) : value;
    }
};

using Pose = std::map<Channel, engine::Vec3>;
using Keyframes = std::map<float, Pose>;

// The first choice is also the default, since an absent word takes it at once. Reordering a list
// therefore changes what clips that leave the word out mean.
template <class T>
T choose(const Source& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string all;
    for (const auto& [name, value] : choices) {
        if (!word || word.text() == name) return value;
        all += (all.empty() ? "" : ", ") + std::string(name);
    }
    word.fail("should be one of {}", all);
}

// Channels in above win; those it lacks keep their value in pose.
void layOver(Pose& pose, const Pose& above) {
    for (const auto& [channel, value] : above) pose[channel] = value;
}

/// Reads one clip for one rig.
class ClipReader {
public:
    ClipReader(Packer& packer, const Library& library, const Rig& rig, bool isShared)
        : m_packer(packer), m_library(library), m_rig(rig), m_isShared(isShared) {}

    // Good for one call, since keys, curves and the last time pile up in the members. The speed
    // must be known before the keys are read, and the tracks come after the keys because they
    // replace their curves.
    engine::Clip read(const std::string& name, const Source& source) {
        source.allowKeys({"wrap", "length", "ease", "speed", "base", "keys", "tracks", "events"});
        using enum engine::WrapMode;
        engine::Clip clip{
            .name = name,
            .wrap = choose<engine::WrapMode>(source["wrap"], {{"once", Once}, {"loop", Loop}, {"hold", Hold}})};
        const Ease ease =
            choose<Ease>(source["ease"], {{"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"step", Ease::Step}});
        m_speed = source.get("speed", 1.0f);
        if (m_speed <= 0.0f) source["speed"].fail("should be above 0");

        readKeys(source);
        readTracks(source["tracks"]);
        // The length is written in the same time as the keys: at speed 2, a last key at 1.0 gives
        // a clip 0.5 long.
        clip.length = source.get("length", m_lastTime) / m_speed;
        for (const auto& [channel, keys] : m_curves) {
            addCurve(clip, channel, bakeCurve(keys, clip.length, ease, clip.wrap == Loop));
        }
        for (const auto& [time, call] : source["events"].entries()) clip.events.push_back(readEvent(time, call));
        return clip;
    }

private:
    // Poses that refer to each other in a circle end in an error here instead of recursing without
    // end. Lists and flips use up depth too.
    static constexpr int DEEPEST_LIKENESS = 16;

    /// Every key is a whole pose: what it leaves out is at the base pose there.
    void readKeys(const Source& source) {
        // The right side is evaluated before the key is inserted, so a pose can refer to keys
        // listed above it but not to its own time.
        for (const auto& [time, pose] : source["keys"].entries()) m_keyframes[time.real()] = readPose(pose);
        // With no keys, one empty pose at 0 still carries the base pose into the curves.
        if (m_keyframes.empty()) m_keyframes[0.0f] = {};
        Pose base;
        for (const auto& [time, pose] : m_keyframes) {
            // A channel that any key uses gets a rest value for all of them: if key 0 turns an arm
            // by 30 and key 1 leaves it out, the arm is back at 0 at key 1, unless the base says
            // otherwise.
            for (const auto& [channel, value] : pose) base[channel] = channel.atRest();
        }
        layOver(base, readPose(source["base"]));
        for (const auto& [time, pose] : m_keyframes) {
            Pose whole = base;
            layOver(whole, pose);
            for (const auto& [channel, value] : whole) m_curves[channel][time / m_speed] = value;
            // The map runs by rising time, so the latest key is what remains.
            m_lastTime = time;
        }
    }

    void readTracks(const Source& tracks) {
        for (const auto& [name, keys] : tracks.entries()) {
            std::map<Channel, std::map<float, engine::Vec3>> curves;
            for (const auto& [time, value] : keys.entries()) {
                for (const auto& [channel, one] : readChannel(name, value))
                    curves[channel][time.real() / m_speed] = one;
                m_lastTime = std::max(m_lastTime, time.real());
            }
            // A track replaces the whole curve that the keys gave its channel. Gathering it in a
            // separate map first keeps the old keys from mixing in.
            for (auto& [channel, curve] : curves) m_curves[channel] = std::move(curve);
        }
    }

    /// A map of channels, the name of a pose, the time of an earlier key, or a list of those.
    Pose readPose(const Source& source, int depth = 0) const {
        if (depth > DEEPEST_LIKENESS) source.fail("is like itself");
        Pose pose;
        if (source.isList()) {
            for (const Source& item : source.items()) layOver(pose, readPose(item, depth + 1));
        } else if (source.isText()) {
            pose = findPose(source, depth);
        } else if (source) {
            // The layers go on in a fixed order, whatever the order in the text: like, then flip,
            // then the channels written out. An absent source yields an empty pose, so neither
            // word needs a test.
            pose = readPose(source["like"], depth + 1);
            layOver(pose, flipped(readPose(source["flip"], depth + 1)));
            for (const auto& [name, value] : source.entries()) {
                if (name.text() != "like" && name.text() != "flip") layOver(pose, readChannel(name, value));
            }
        }
        return pose;
    }

    Pose findPose(const Source& name, int depth) const {
        // A text that reads as a number is taken as a key time, even if a pose has that name. The
        // key comes back as it was written, without the base pose.
        if (const auto time = parseFloat(name.text())) {
            if (!m_keyframes.contains(*time)) name.fail("there is no earlier key at {}", name.text());
            return m_keyframes.at(*time);
        }
        if (!m_library.poses.contains(name.text())) name.fail("there is no pose \"{}\"", name.text());
        return readPose(m_library.poses.at(name.text()), depth + 1);
    }

    /// One channel, or two for a pair of nodes.
    Pose readChannel(const Source& name, const Source& value) const {
        // "armL.at" sets the offset of armL; without a dot the suffix is empty and the channel is
        // a turn.
        const size_t dot = name.text().find('.');
        const Source suffix = dot == std::string::npos ? Source() : name.withText(name.text().substr(dot + 1));
        const auto property =
            choose<Property>(suffix, {{"turn", Property::Turn}, {"at", Property::At}, {"scale", Property::Scale}});
        const Sides sides(name.text().substr(0, dot));
        Pose pose;
        // The plain side comes last, so that when both sides are the same node its value
        // overwrites the mirrored one.
        for (const bool mirrored : {true, false}) {
            const Channel channel{sides.of(mirrored), property};
            if (m_rig.contains(channel.node)) {
                pose[channel] = mirrored ? channel.mirror(value.as<engine::Vec3>()) : value.as<engine::Vec3>();
            } else if (!m_isShared) {
                name.fail("there is no node \"{}\"", channel.node);
            }
        }
        return pose;
    }

    Pose flipped(const Pose& pose) const {
        // A separate map lets both sides trade places without one overwriting the other. A node
        // without a counterpart is mirrored in place.
        Pose image;
        for (const auto& [channel, value] : pose)
            image[{otherSide(channel.node), channel.property}] = channel.mirror(value);
        return image;
    }

    /// The node whose name has L for R, or R for L, at its beginning or end; the node itself when there is none.
    std::string otherSide(const std::string& node) const {
        for (const size_t place : {size_t{0}, node.size() - 1}) {
            if (node[place] != 'L' && node[place] != 'R') continue;
            std::string other = node;
            other[place] = node[place] == 'L' ? 'R' : 'L';
            // The rig decides which letter counts: for "Leg_R" the first try, "Reg_R", is no node,
            // so the last letter is tried and gives "Leg_L".
            if (m_rig.contains(other)) return other;
        }
        return node;
    }

    void addCurve(engine::Clip& clip, const Channel& channel,
                  const std::vector<engine::Key<engine::Vec3>>& keys) const {
        const std::string node = channel.node == "root" ? "" : channel.node;
        // The curves come sorted by node.
        if (clip.tracks.empty() || clip.tracks.back().node != node) clip.tracks.push_back({.node = node});
        engine::Track& track = clip.tracks.back();
        // Looked up by the channel's own name, because the rig knows the root as "root" and not by
        // the empty name used in the track.
        const RestPose& rest = m_rig.at(channel.node);
        for (const auto& [time, value] : keys) {
            switch (channel.property) {
            case Property::Turn: track.rotations.push_back({time, rest.rotation * engine::fromEuler(value)}); break;
            case Property::At: track.positions.push_back({time, rest.position + value * rest.unit}); break;
            case Property::Scale: track.scales.push_back({time, rest.scale * value}); break;
            }
        }
    }

    engine::ClipEvent readEvent(const Source& time, const Source& call) const {
        const std::vector<Source> parts = call.items(2);
        engine::ClipEvent event{.time = time.real() / m_speed, .name = parts[0].text()};
        if (event.name == "PlayEffect") {
            event.intValue = static_cast<int>(m_packer.refer("effect", parts[1]).m_value);
        } else if (event.name == "StopAnimation" || event.name == "RestartAnimation") {
            event.floatValue = parts[1].real();
        } else {
            parts[0].fail("should be PlayEffect, StopAnimation or RestartAnimation");
        }
        return event;
    }

    Packer& m_packer;
    const Library& m_library;
    const Rig& m_rig;
    bool m_isShared;
    float m_speed = 1.0f;
    // In the time of the source, not yet divided by m_speed, as are the times in m_keyframes;
    // those in m_curves are divided.
    float m_lastTime = 0.0f;
    Keyframes m_keyframes;
    std::map<Channel, std::map<float, engine::Vec3>> m_curves;
};

struct ClipSource {
    std::string name;
    Source source;
    bool isShared;
};

void addClipSource(std::vector<ClipSource>& clips, ClipSource clip) {
    // Runs before the namesake is replaced, so a clip can be like an earlier one of its own name
    // and extend it. The original has had its own "like" resolved already, so one step is enough.
    if (const Source like = clip.source["like"]) {
        const auto original = std::ranges::find(clips, like.text(), &ClipSource::name);
        if (original == clips.end()) like.fail("there is no earlier clip \"{}\"", like.text());
        clip.source = clip.source.without({"like"}).over(original->source);
        // Entries taken from a shared motion may name nodes this rig lacks, so the new clip has to
        // tolerate them too.
        clip.isShared |= original->isShared;
    }
    // A namesake is replaced where it stands, which keeps its place in the order of the clips.
    const auto namesake = std::ranges::find(clips, clip.name, &ClipSource::name);
    (namesake != clips.end() ? *namesake : clips.emplace_back()) = std::move(clip);
}

}  // namespace

std::vector<engine::Clip> buildClips(Packer& packer, const Library& library, const std::vector<Source>& items,
                                     const Rig& rig) {
    std::vector<ClipSource> sources;
    for (const Source& item : items) {
        if (item.isText() && !library.motions.contains(item.text()))
            item.fail("there are no motions \"{}\"", item.text());
        // A text names a set of shared motions from the library; anything else is a set of the
        // model's own clips.
        const Source& set = item.isText() ? library.motions.at(item.text()) : item;
        for (const auto& [name, source] : set.entries()) addClipSource(sources, {name.text(), source, item.isText()});
    }
    std::vector<engine::Clip> clips;
    for (const ClipSource& clip : sources) {
        clips.push_back(ClipReader(packer, library, rig, clip.isShared).read(clip.name, clip.source));
    }
    return clips;
}

}  // namespace pack::models
