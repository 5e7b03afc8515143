#pragma once

#include "core/prelude.h"

namespace brisel {

class CPlayer;

/// Keeps the scene's listener on the player, or on the camera while an event scene plays.
class CAudioLisener : public Component {
public:
    void created() override;
    void tick() override;

private:
    Ref<CPlayer> m_player;
    Ref<Node> m_camera;
};

}  // namespace brisel
