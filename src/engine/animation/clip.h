#pragma once

#include <string>
#include <vector>

#include "engine/maths/maths.h"

namespace engine {

/// What happens at the end of a clip. `Once` disables its state and rewinds it. With `Loop` and `Hold` the time runs on
/// past either end, while the pose repeats or clamps.
enum class WrapMode { Once, Loop, Hold };

template <class T>
struct Key {
    float time = 0.0f;
    T value;
};

/// The local placement of one node over time, blended straight between keys. A channel without keys is left alone.
struct Track {
    /// A descendant of the animator's node by name; empty for that node itself.
    std::string node;
    std::vector<Key<Vec3>> positions;
    std::vector<Key<Quat>> rotations;
    std::vector<Key<Vec3>> scales;
};

/// A call, such as "PlayEffect", that a clip makes when its time passes.
struct ClipEvent {
    float time = 0.0f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
};

struct Clip {
    std::string name;
    float length = 0.0f;
    WrapMode wrap = WrapMode::Once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// Every running component on an animator's node that implements this receives the events of its clips.
class ClipEventReceiver {
public:
    virtual ~ClipEventReceiver() = default;
    virtual void onClipEvent(const ClipEvent& event) = 0;
};

}  // namespace engine
