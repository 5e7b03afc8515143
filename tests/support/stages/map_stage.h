#pragma once

#include "support/driver.h"

namespace brisel {
class CMap;
}

namespace brisel::test {

/// The started game on a lit stage without a hero, for building maps by hand.
class MapStage : public Driver {
public:
    MapStage();

    CMap& map() const;
    /// Drops the current map and its characters, as a change of scene does.
    void emptyStage();
    /// Steps until the running build has ended; false when it broke off.
    bool awaitBuild();
};

}  // namespace brisel::test
