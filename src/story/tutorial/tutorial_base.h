#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace brisel {

class CChar;
class CCharMgr;
class CFollowCamera;
class COwnData;
class CPlayer;
class CTutorialMgr;
class CWinCtrlBase;
class CWindowBase;
class CWindowMgr;
class CWinTutorial;

/// What every tutorial has: the overlay, a step number, and the means to leave the player one thing to touch.
class CTutorialBase : public engine::Tracked {
public:
    /// False while something it needs is missing; it is then called again in the next frame.
    virtual bool initialize();
    /// Undoes any damage to the player. False ends the tutorial.
    virtual bool update();
    /// Also gives back what the tutorial still holds, unless the scene that it holds it in is going.
    virtual void release();
    /// The message's next button was pressed.
    virtual void onNext() {}
    /// Whom the message must leave in sight: the foes that a step speaks of.
    virtual std::vector<const CChar*> charactersShown() const { return {}; }
    /// How a person names it: "the meadow's first lesson".
    virtual std::string_view name() const { return "the lesson"; }
    /// Whether the step that it stands at holds the hero's input, his camera, or the field still.
    virtual bool stepHoldsInput() const { return false; }
    virtual bool stepHoldsCamera() const { return false; }
    virtual bool stepFreezesField() const { return false; }

    void opendTutorialWindow();
    CWinTutorial* window() const { return m_cWinTutorial; }
    int step() const { return m_step; }
    void setStep(int step) { m_step = step; }
    void next() { ++m_step; }

    /// A text of the tutorial sheet; none for 0.
    static std::optional<std::string> caption(uint32_t id);
    static CWinCtrlBase* findCtrl(const CWindowBase& window, uint32_t control);
    /// Disables or enables every control of an open window but `except`, which gets the opposite and is answered.
    static CWinCtrlBase* setDisable(uint32_t window, bool disable, uint32_t except);
    /// The same for a control in one item of a list; with `all`, the whole item gets the opposite.
    static CWinCtrlBase* setDisable(uint32_t window, bool disable, uint32_t list, int item, uint32_t except, bool all);
    /// Looks at `target` from the side on which `origin` lies.
    static void setCamera(CFollowCamera& camera, const Vec3& target, const Vec3& origin, float pitch, float time,
                          float distance);
    static bool isInput();
    static bool isReleaseInput();

protected:
    // What a tutorial takes from the game goes through these, which remember it until the same call gives it back.
    // Another tutorial may cut this one short, or it may lose its player or overlay: it must not leave the hero held
    // or the controls out of reach. A window or button that it hides stays hidden while anybody else holds it too.
    void hideWindow(CWindowBase* window, bool hide);
    void hideCtrl(CWinCtrlBase* ctrl, bool hide);
    void blockInput(bool block);
    void blockCamera(bool block);
    virtual void giveBack();

    Ref<CWinTutorial> m_cWinTutorial;
    CTutorialMgr* m_mgr = nullptr;
    CWindowMgr* m_winmgr = nullptr;
    CCharMgr* m_charmgr = nullptr;
    Ref<CPlayer> m_player;
    COwnData* m_own = nullptr;
    float m_hp = 0.0f;
    int m_step = 0;
};

/// A tutorial that runs one step a frame. A step that it does not know waits for the next button.
class CTutorialScript : public CTutorialBase {
public:
    bool update() override;
    void onNext() override;

protected:
    virtual void runStep() = 0;

    /// These show a message and go on to the following step; `ask` adds the next button, which that step waits for.
    void say(uint32_t message);
    void ask(uint32_t message);

    float m_tmWait = 0.0f;
};

}  // namespace brisel
