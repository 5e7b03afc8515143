#pragma once

#include <map>

#include "pack/frame/packer.h"
#include "story/scene/event_scene_data.h"

namespace pack {

/// Turns one event scene, written as a cast and a single script, into its time lines.
class SceneScript {
public:
    static brisel::t_Scene compile(Packer& packer, brisel::MulId id, const Source& source);

private:
    explicit SceneScript(Packer& packer) : m_packer(packer) {}

    void nameCastAndPlaces(const Source& source);
    void addAvatar(const Source::Entry& role);
    void addLine(const Source& line);
    void addCommand(std::vector<brisel::t_SceneChunk>& timeLine, uint32_t kind, const Source& source);
    template <class Payload>
    void fill(Payload& payload, const Source& source);
    brisel::t_ScenePosition position(const Source& source) const;

    Packer& m_packer;
    brisel::t_Scene m_scene;
    std::map<std::string, brisel::t_ScenePosition> m_places;  ///< the cast is among them
    std::map<std::string, size_t> m_avatarIndex;
    float m_time = 0.0f;
    bool m_hasEnd = false;
};

}  // namespace pack
