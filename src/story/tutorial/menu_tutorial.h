#pragma once

#include "core/system/hold.h"
#include "story/tutorial/tutorial_base.h"

namespace brisel {

class CArea;

/// What the tutorials that lead through the pause menu share. The field stands still while they run.
class CMenuTutorial : public CTutorialScript {
public:
    static constexpr int FinishStep = 255;

    bool initialize() override;
    /// From its start to its finish, which ends it.
    bool stepHoldsInput() const override { return true; }
    bool stepFreezesField() const override { return true; }

protected:
    // Steps: each goes on to the next once what it points at is there.

    void pointAtMenuButton(uint32_t message);
    void pointAtTab(uint32_t tab);
    /// Shows how to drag `source`, which may not be there yet, to a slot of the shortcut bar.
    void pointAtShortcut(CWinCtrlBase* source, uint32_t slot, uint32_t message);
    /// Like `ask`, with nothing in focus.
    void remark(uint32_t message);
    void finish(int flagDone);

    void giveBack() override;
    /// Holds the area frozen for the lesson, or gives back the lesson's own hold of it.
    void freezeField(bool frozen);

private:
    Holding<CArea> m_areaBlock;
    bool m_bFinished = false;
};

}  // namespace brisel
