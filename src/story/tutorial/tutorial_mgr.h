#pragma once

#include <memory>

#include "core/system/singleton.h"

namespace brisel {

class CTutorialBase;

/// Runs at most one tutorial at a time, once per frame.
class CTutorialMgr : public Singleton<CTutorialMgr> {
public:
    enum class e_State { None, Initialize, Update, Release };

    CTutorialMgr();
    ~CTutorialMgr();

    /// Replaces a running tutorial.
    void begin(std::unique_ptr<CTutorialBase> tutorial);
    /// By the number that story entries use: 0 the first steps, 1 equipment, 2 tools. False for any other.
    bool beginNumber(int number);
    /// The tutorial is released in the next frame.
    void end();
    void update();
    void clear();
    /// `clear`, and there is no instance any more.
    void release();

    e_State State() const { return m_eState; }
    void setState(e_State state) { m_eState = state; }
    int Step() const { return m_step; }
    bool isActive() const { return m_cTutorial != nullptr; }
    CTutorialBase* tutorial() const { return m_cTutorial.get(); }

private:
    e_State m_eState = e_State::None;
    int m_step = 0;
    std::unique_ptr<CTutorialBase> m_cTutorial;
};

}  // namespace brisel
