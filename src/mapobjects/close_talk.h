#pragma once

#include <optional>

#include "characters/actor/collide_protocol.h"
#include "mapobjects/close_look.h"
#include "ui/message_box.h"

namespace brisel {

struct t_NpcTalk;
struct t_NpcTown;

/// A close look at the player while a statue or a door has something to say.
class CloseTalk {
public:
    /// `isLitWhileKept`: when its box refuses to be closed without the button, the lights come back meanwhile.
    /// `name` says who talks: "the signpost".
    explicit CloseTalk(std::string name, bool isLitWhileKept = false)
        : m_look(std::move(name)), m_isLitWhileKept(isLitWhileKept) {}

    /// Starts the talk when the player's step leads toward the speaker, and answers the touch.
    e_EnterResult begin(CPlayer& player, const Vec3& power, const Vec3& speaker, int dir, const t_NpcTalk& talk);
    /// What walking into a speaker of the town's talks comes to: a stop for all but an idle player, else the talk that
    /// applies. Nothing when none applies, and the speaker acts as it would without talks.
    std::optional<e_EnterResult> enter(IObject& obj, const Vec3& power, const Vec3& speaker, int dir,
                                       const t_NpcTown* town);
    /// Null while there is no talk.
    const t_NpcTalk* talk() const { return m_tTalk; }

    /// One frame. True once: when the camera has arrived and it is time to speak.
    bool update();
    /// Opens the talk's message. The box can be closed only by its button, which ends the talk and sets its flag.
    /// `owner` is the component that holds this object, and which the box may outlive.
    void showMessage(Component& owner);
    /// Ends the talk without setting its flag.
    void finish();

private:
    enum class e_State { Idle, MovingIn, Ready, Talking };

    bool dlMB(CMessageBox::e_Kind eKind);

    e_State m_state = e_State::Idle;
    const t_NpcTalk* m_tTalk = nullptr;
    CloseLook m_look;
    bool m_isLitWhileKept;
    /// Set when a talk ends: a push that the player has not made itself does not start the next one.
    bool m_isOwnStepDue = false;
};

}  // namespace brisel
