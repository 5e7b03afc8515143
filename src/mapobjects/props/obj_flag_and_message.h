#pragma once

#include "mapobjects/close_talk.h"
#include "mapobjects/map_object_base.h"

namespace brisel {

struct t_NpcTown;

/// A statue or signpost that talks when the player walks into it.
/// Parameters: template, the two halves of the town record that holds its talks.
class CObjFlagAndMessage final : public CMapObjectBase, public ICollideObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;

    void created() override;
    void tick() override;

private:
    void speak(const t_NpcTalk& talk);

    int m_dir = 0;
    const t_NpcTown* m_tTown = nullptr;
    CloseTalk m_talk{"the signpost"};
    /// No message box will end this talk, so it ends when no event scene is left.
    bool m_isWaitingForScene = false;
};

}  // namespace brisel
