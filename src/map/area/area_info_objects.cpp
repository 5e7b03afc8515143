// The factory of map objects: which template a cell names, and which component drives the copy.
#include "core/maths/dir.h"
#include "map/area/area_info.h"
#include "map/floor_data.h"
#include "mapobjects/chests/reward_treasure.h"
#include "mapobjects/chests/treasure.h"
#include "mapobjects/floors/bridges.h"
#include "mapobjects/floors/move_floor.h"
#include "mapobjects/map_object.h"
#include "mapobjects/warps/warp.h"

namespace brisel {
namespace {

/// How a cell's parameters choose among the templates of one name.
enum class Numbering {
    // The name alone is the key: templateNumber answers -1, which templateName takes as "no
    // number".
    None,
    Required,  ///< By the first parameter.
    Optional,  ///< By the first parameter, and number 0 without one.
    Scenery,   ///< As `Optional`, but with fewer than two parameters only the mesh is used.
};

// A null result is no error for placeObject: the object is still positioned and listed, only
// without a component to initialize.
template <class T>
IMapObject* foundInTree(Node& copy) {
    return copy.componentInTree<T>();
}
// Here the cell type, not the template, decides the behaviour: three types share the name "brdg"
// and differ in the component that their copy is given.
template <class T>
IMapObject* addedTo(Node& copy) {
    return &copy.addComponent<T>();
}
IMapObject* foundOnRoot(Node& copy) {
    return copy.component<IMapObject>();
}

// `component` gets from a fresh copy the part that placeObject will initialize; a null function
// means a plain object that has none.
struct ObjectKind {
    uint8_t type;
    std::string_view name;
    Numbering numbering;
    IMapObject* (*component)(Node& copy);
};

// Buildings and dungeons have no row because createObject handles them before the lookup. Any
// other type without a row is turned down there without a log.
constexpr ObjectKind OBJECT_KINDS[] = {
    {t_Room::GRID_TYPE_TREASURE, "trbx", Numbering::Required, foundInTree<CTreasure>},
    {t_Room::GRID_TYPE_TREASURE_REWARD, "rwbx", Numbering::Required, foundInTree<CRewardTreasure>},
    {t_Room::GRID_TYPE_BLOCK_MOVABLE, "mvbk", Numbering::Required, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_DOOR, "dor", Numbering::Required, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_OBJECT, "obj", Numbering::Required, nullptr},
    {t_Room::GRID_TYPE_TRAP, "trap", Numbering::Required, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_WARP, "wp", Numbering::Required, foundInTree<CWarp>},
    {t_Room::GRID_TYPE_EXIT_DUNGEON, "exdg", Numbering::Required, foundInTree<CWarp>},
    {t_Room::GRID_TYPE_WARP_GATE, "gate", Numbering::Required, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_ENTRANCE, "enter", Numbering::None, foundInTree<CWarp>},
    {t_Room::GRID_TYPE_UPSTAIRS, "up", Numbering::None, foundInTree<CWarp>},
    {t_Room::GRID_TYPE_DOWNSTAIRS, "down", Numbering::None, foundInTree<CWarp>},
    {t_Room::GRID_TYPE_SWITCH, "swth", Numbering::Required, foundOnRoot},
    {t_Room::GRID_TYPE_BRIDGE, "brdg", Numbering::Optional, addedTo<CFloatBridge>},
    {t_Room::GRID_TYPE_SINK_BRIDGE, "brdg", Numbering::Optional, addedTo<CSinkBridge>},
    {t_Room::GRID_TYPE_MOVE_FLOOR, "brdg", Numbering::Optional, addedTo<CMoveFloor>},
    {t_Room::GRID_TYPE_MOVING_WALK, "mvwk", Numbering::Optional, foundOnRoot},
    {t_Room::GRID_TYPE_CANDLE_STICK, "cdsk", Numbering::Required, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_ANCHOR, "ancr", Numbering::Optional, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_STATUE0, "stat", Numbering::Scenery, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_TREE0, "wood", Numbering::Scenery, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_ROCK0, "rock", Numbering::Scenery, foundInTree<IMapObject>},
    {t_Room::GRID_TYPE_BLOCK, "blck", Numbering::Scenery, foundInTree<IMapObject>},
};

// Trap 3 gives 1 and trap 4 gives 2, but only the template is shared: the component still receives
// the unchanged parameters and can tell them apart.
int templateNumber(const ObjectKind& kind, CellParams param) {
    if (kind.numbering == Numbering::None) return -1;
    const int number = param.empty() ? 0 : param[0];
    // Traps 3 and 4 look like traps 1 and 2.
    return kind.type == t_Room::GRID_TYPE_TRAP && (number == 3 || number == 4) ? number - 2 : number;
}

// Builds the keys of both template tables, without padding: ("trbx", 2) gives "trbx2" and ("up",
// -1) gives "up".
std::string templateName(std::string_view name, int no) {
    return no < 0 ? std::string(name) : fmt::format("{}{}", name, no);
}

void putOnCell(Node& object, const Vec3& pos, int dir) {
    object.setLocalPosition(pos);
    object.setLocalRotation(Dir::rotation[dir]);
}

}  // namespace

// The result is not a plain success flag. A building cell without parameters gives true with
// nothing placed, and scenery with fewer than two parameters gives false even when its mesh went
// to the walls.
bool CAreaInfo::createObject(uint8_t type, int dir, const Vec3& pos, CellParams param) {
    if (!acceptsParams(type, param)) return false;
    if (type == t_Room::GRID_TYPE_DUNGEON || type == t_Room::GRID_TYPE_BUILDING) {
        // makeBuilding reads param[0] and param[1], so the empty case must be caught first. After
        // acceptsParams a list that is not empty has two or four entries.
        return param.empty() || placeObject(makeBuilding(dir, pos, param), type, dir, pos, param);
    }

    const ObjectKind* kind = std::ranges::find(OBJECT_KINDS, type, &ObjectKind::type);
    if (kind == std::end(OBJECT_KINDS)) return false;
    // Without this check templateNumber would turn the missing parameter into 0 and ask for a
    // template such as "trbx0".
    if (kind->numbering == Numbering::Required && param.empty()) {
        log::error("map object has no parameter:area = {}:type = {}", m_noArea, type);
        return false;
    }
    const int number = templateNumber(*kind, param);
    // Simple scenery gets no node of its own: its mesh is handed to addWall with position and
    // direction. From two parameters on it becomes a real copy like the other kinds.
    if (kind->numbering == Numbering::Scenery && param.size() < 2) {
        if (const engine::Mesh* mesh = getMeshFilter(kind->name, number)) addWall(pos, dir, *mesh);
        return false;
    }

    const Node* original = getObject(kind->name, number);
    if (!original) return false;
    Node& copy = original->instantiate();
    // A bridge without parameters is the bare template "brdg0" at the flattened position; it gets
    // no CFloatBridge.
    if (type == t_Room::GRID_TYPE_BRIDGE && param.empty()) {
        return placeObject({&copy}, type, dir, engine::flattened(pos), param);
    }
    // acceptsParams has made sure that param[1] exists. A second door with the same value replaces
    // the first under this key.
    if (type == t_Room::GRID_TYPE_DOOR) m_dcSearchableGO[MulId(255, type, param[1])] = &copy;
    // param[0] is already used as the template number, and the next two name the person. The
    // result is ignored, so the object is placed whether or not anybody sits there.
    if (type == t_Room::GRID_TYPE_OBJECT && param.size() >= 3) m_am.registSittingNpc(dir, pos, param);
    if (type == t_Room::GRID_TYPE_EXIT_DUNGEON) m_typeEntrance = type;
    return placeObject({&copy, kind->component ? kind->component(copy) : nullptr}, type, dir, pos, param);
}

// Runs before any template is copied, so a refused cell leaves nothing behind. A warp without
// parameters passes here and is stopped by the check for required numbers in createObject.
bool CAreaInfo::acceptsParams(uint8_t type, CellParams param) const {
    const size_t count = param.size();
    if (type == t_Room::GRID_TYPE_DOOR && count < 2) {
        log::error("flag door param num is illegal:kind,flag-indexarea = {}:type = {}:param = {}", m_noArea, type,
                   count);
        return false;
    }
    if (type == t_Room::GRID_TYPE_WARP && count > 0 && param[0] == 0) {
        log::error("warp type is illegal!!");
        return false;
    }
    // Leaves 0, 2 and 4 as legal counts, so makeBuilding never meets a house without its model or
    // a door without its destination.
    if ((type == t_Room::GRID_TYPE_DUNGEON || type == t_Room::GRID_TYPE_BUILDING) && (count % 2 != 0 || count > 4)) {
        log::error("building/dungeon param length is illegal:{}", count);
        return false;
    }
    return true;
}

/// The parameters are the building's model, its house, and for one that can be entered the door and where it leads.
CAreaInfo::Made CAreaInfo::makeBuilding(int dir, const Vec3& pos, CellParams param) {
    // The model must have been requested through CAreaMesh::loadBuilding beforehand, as
    // CMap::prescanGrid does. House 3 is the node "h3" in it.
    const Node* original = m_am.reference(param[0], templateName("h", param[1]), true);
    if (!original) return {};
    Node& house = original->instantiate();
    // Read as signed: 65535 becomes -1, and every value from 32768 up means a house that cannot be
    // entered. The house itself is then what placeObject receives.
    if (param.size() < 4 || static_cast<int16_t>(param[2]) < 0) return {&house, foundOnRoot(house)};

    // Only the entrance is returned from here on, so the house has to be positioned and listed
    // now. It stays even when no door is found.
    putOnCell(house, pos, dir);
    m_lstGO.emplace_back(&house);
    // The model's own "enter" node is preferred and may be absent, hence no error for it. The
    // fallback is a common template such as "bd2", and getObject logs if that is missing too.
    const Node* door = m_am.reference(param[0], "enter", false);
    if (!door) door = getObject("bd", param[2]);
    if (!door) return {};
    Node& entrance = door->instantiate();
    return {&entrance, foundInTree<CWarp>(entrance)};
}

// The node is positioned before initialize runs, so the component starts with its object already
// on the cell.
bool CAreaInfo::placeObject(const Made& made, uint8_t type, int dir, const Vec3& pos, CellParams param) {
    const Ref<Node> object = made.object;
    if (!object) return false;
    putOnCell(*object, pos, dir);
    if (const Ref<IMapObject> component = made.component) {
        // A failed initialize is only logged; if the object still exists, it and its component are
        // kept.
        if (!component->initialize(m_mMap, type, dir, param)) {
            log::error("map object initialize error:area = {}:type = {}:param = {}", m_noArea, type, param.size());
        }
        // The component may have destroyed its object.
        if (!object) return false;
        m_lstMO.push_back(component);
    }
    m_lstGO.push_back(object);
    return true;
}

// Logs the missing key itself, so callers just test for null.
Node* CAreaInfo::getObject(std::string_view name, int no) const {
    const std::string key = templateName(name, no);
    const auto found = m_dcObjects.find(key);
    if (found != m_dcObjects.end()) return found->second;
    log::error("can't find gameobject:{}:{}", key, ToString());
    return nullptr;
}

const engine::Mesh* CAreaInfo::getMeshFilter(std::string_view name, int no) const {
    const std::string key = templateName(name, no);
    const auto found = m_dcObjectsMF.find(key);
    if (found != m_dcObjectsMF.end()) return found->second;
    log::error("can't find meshfilter:{}", key);
    return nullptr;
}

}  // namespace brisel
