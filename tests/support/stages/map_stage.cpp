/*
 * Takes the started game from the title to a scene without windows, where maps are built by hand.
 */
#include "support/stages/map_stage.h"

#include "app/scenes/game_scenes.h"
#include "characters/task/char_mgr.h"
#include "map/map.h"
#include "ui/window_mgr.h"

namespace brisel::test {

MapStage::MapStage() {
    toTitle();
    engine::registerScene("Stage", [] { addStage(); });
    CWindowMgr::Instance()->release();
    emptyStage();
}

CMap& MapStage::map() const {
    return *CMap::Instance();
}

void MapStage::emptyStage() {
    // Characters are released before the map is cleared, and the new scene is loaded last.
    CCharMgr::Instance()->release();
    map().clear();
    engine::loadScene("Stage");
}

bool MapStage::awaitBuild() {
    runUntil([this] { return !map().isBuilding(); });
    // A map still loading after its build has stopped counts as broken off.
    return !map().isLoading();
}

}  // namespace brisel::test
