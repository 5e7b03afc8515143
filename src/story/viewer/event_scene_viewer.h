#pragma once

#include "story/scene/scene_data.h"

namespace brisel {

class CEventScene;

/// A development scene that lists the single-scene files and plays the one that is picked.
class CEventSceneViewer : public Component {
public:
    static constexpr float szButton = 50.0f;
    /// Below the content folder.
    static constexpr const char* scbpath = "scb/";

    /// Sorted by identifier.
    const std::vector<t_Scene>& scenes() const { return m_aBin; }

    void created() override;
    void started() override;
    void debugUi() override;

    /// The top left corner of the list, in pixels.
    Vec2 m_listPosition;
    Ref<Node> m_goFadeObject;

private:
    Routine startUp();
    void showList();
    void play(size_t index);

    Ref<CEventScene> m_eventscene;
    Vec2 m_guiPosition;
    std::vector<t_Scene> m_aBin;
    std::optional<size_t> m_current;
};

}  // namespace brisel
