#pragma once

#include "story/tutorial/menu_tutorial.h"

namespace brisel {

/// Putting on a shield, and putting an equipment set on a shortcut.
class CTLEquipment : public CMenuTutorial {
public:
    static constexpr int FLAG_DONE = 0x101B;

    /// A number without a name waits for the next button.
    enum Step {
        Introduce = 0,
        OpenMenu = 2,
        ChooseTab = 3,
        ExplainSets = 4,
        ChooseSet = 6,
        ChooseSlot = 7,
        ChooseItem = 8,
        AwaitChange = 9,
        ExplainShortcuts = 11,
        DragSet = 13,
        AwaitDrop = 14,
        CloseMenu = 16,
        AwaitField = 17,
        Pause = 19,
        Leave = 20,
    };

private:
    void runStep() override;

    void explainSets();
    void chooseSet();
    void chooseSlot();
    void chooseItem();
    void awaitChange();
    static bool hasNothingToWear();
    void skipToShortcuts();
    void awaitDrop();
    void closeMenu();
    void awaitField();
    void pause();
};

}  // namespace brisel
