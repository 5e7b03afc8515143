#pragma once

#include <utility>
#include <vector>

#include "story/tutorial/menu_tutorial.h"
#include "ui/layout/win_style.h"

namespace brisel {

/// Putting on a shield, and putting an equipment set on a shortcut.
class CTLEquipment : public CMenuTutorial {
public:
    std::string_view name() const override { return "the equipment lesson"; }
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
    void giveBack() override;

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
    /// Remembers the priority that the window had before the tutorial first changed it.
    void setPriority(CWindowBase& window, e_WinStyle priority);

    /// The equipment sets, while touches pass through them to the message.
    Ref<CWindowBase> m_cWinPassedThrough;
    std::vector<std::pair<Ref<CWindowBase>, e_WinStyle>> m_aPriorityAsFound;
};

}  // namespace brisel
