#pragma once

#include "core/prelude.h"

namespace brisel {

/// The boot scene's controller: it creates the main system, waits for it and moves on to the title.
class CInitialize : public Component {
public:
    void started() override { startRoutine(boot()); }

    Ref<Node> m_goFadeObject;

private:
    Routine boot();
};

}  // namespace brisel
