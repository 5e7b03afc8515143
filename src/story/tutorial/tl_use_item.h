#pragma once

#include "story/tutorial/menu_tutorial.h"

namespace brisel {

/// Putting the candle on a shortcut.
class CTLUseItem : public CMenuTutorial {
public:
    std::string_view name() const override { return "the tool lesson"; }
    static constexpr int FLAG_DONE = 0x101C;

    /// A number without a name waits for the next button.
    enum Step { Introduce = 0, OpenMenu = 2, ChooseTab = 3, ExplainTools = 4, DragTool = 6, AwaitDrop = 7, Leave = 9 };

private:
    void runStep() override;

    void introduce();
    void explainTools();
    void dragTool();
    void awaitDrop();
    void leave();
};

}  // namespace brisel
