/*
 * Places a dropped item on the map as a chest with a limited life. create tests the cell before it
 * takes a node, and initialize then arms the chest without the parameters and saved flag of a
 * placed one. From there it ends either by time, through updateState, or after its opening,
 * through finish. Both ways meet in handBack, where m_isUsable makes sure that the chest is given
 * back once.
 */
#include "mapobjects/chests/treasure_for_drop.h"

#include "core/config/layers.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "engine/physics/queries.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "map/map.h"
#include "mapobjects/field.h"
#include "mapobjects/tint.h"
#include "resources/sound/sound_ids.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

// By the item's rank.
constexpr Color _aFrameColors[ITEM_RANK_NUM] = {
    {1.0f, 1.0f, 1.0f},      {0.503937f, 0.503937f, 1.0f},    {0.503937f, 1.0f, 0.503937f},
    {1.0f, 1.0f, 0.503937f}, {1.0f, 0.5905512f, 0.25984251f},
};
constexpr Color _aBaseColors[ITEM_RANK_NUM] = {
    {0.46f, 0.32f, 0.19f},    {0.368f, 0.256f, 0.152f}, {0.276f, 0.192f, 0.114f},
    {0.184f, 0.128f, 0.076f}, {0.092f, 0.064f, 0.038f},
};

// The text takes the item's name as its argument in getTreasureComment.
constexpr MulId FOUND_ITEM_MESSAGE{0, 0, 30};
constexpr float DROP_CLEARANCE = 1.0f;

/// The side from which a chest in that cell can be opened, the one toward the camera first.
std::optional<int> findOpenSide(const CMap& map, Grid place) {
    for (const int dir : {Dir::South, Dir::East, Dir::West, Dir::North}) {
        const t_Grid beside = map.Item(place.x + Dir::dx[dir], place.y + Dir::dy[dir]);
        // A neighbour at another height is no open side, because the player is sent to that cell
        // when the chest opens.
        if (beside.m_type != t_Room::GRID_TYPE_NONE && beside.height() == map.Item(place.x, place.y).height())
            return dir;
    }
    return std::nullopt;
}

}  // namespace

CTreasure4Drop* CTreasure4Drop::create(std::shared_ptr<CItemDataOne> cIDO, const Vec3& position) {
    CMap* map = CMap::Instance();
    const Grid place(position);
    // Without a map the cell is a default t_Grid; the return below relies on its type being
    // GRID_TYPE_NONE, since map is dereferenced after it.
    const t_Grid cell = map ? map->Item(place.x, place.y) : t_Grid{};
    if (cell.m_type == t_Room::GRID_TYPE_NONE) return nullptr;

    const Vec3 centre = place.getPosition(Grid::SIZE * static_cast<float>(cell.height()));
    const std::optional<int> dir = findOpenSide(*map, place);
    // Both tests come before the node is taken, so a refused drop leaves nothing to give back.
    if (!dir || engine::physics::checkSphere(centre, DROP_CLEARANCE, e_Layer::Object | e_Layer::EnterableObject))
        return nullptr;

    Node* object = map->createTreasureForDrop();
    auto* chest = object ? object->componentInTree<CTreasure4Drop>() : nullptr;
    if (!chest) {
        log::error("can't find CTreasure4Drop.");
        if (object) object->destroyNow();
        return nullptr;
    }
    object->setPosition(centre);
    object->setRotation(Dir::rotation[*dir]);
    object->setActive(true);
    chest->initialize(std::move(cIDO), *dir);
    return chest;
}

// The item must not be null, and its rank must be below ITEM_RANK_NUM, as it indexes both colour
// tables. setUp is not called, so m_idxAppearFlag stays negative and the chest is visible from the
// start.
void CTreasure4Drop::initialize(std::shared_ptr<CItemDataOne> cIDO, int dir) {
    m_cIDO = std::move(cIDO);
    m_dir = dir;
    m_isUsable = true;
    m_bLock = true;
    m_time = tmLife;
    m_area = field::currentArea();
    setDoorState(false);

    Tint tint(node());
    tint.set(0, _aFrameColors[m_cIDO->rank()]);
    tint.set(1, _aBaseColors[m_cIDO->rank()]);
}

void CTreasure4Drop::updateState() {
    // tick calls this only while the chest is idle, so an opening stops the clock. With 0.01
    // seconds left, a frame of 0.02 gives -0.01 and ends the chest; exactly 0 still keeps it.
    m_time -= deltaTime();
    if (m_time >= 0.0f && m_area && m_area->areamesh()) {
        node().setLocalScale(m_area->areamesh()->node().localScale());
    } else {
        handBack();
    }
}

std::shared_ptr<CMeshResource> CTreasure4Drop::getTreasure() {
    COwnData& own = *COwnData::Instance();
    own.itembox().insert(m_cIDO);
    // Stands in for the saved flag of other chests: isLocked now answers false, so a later touch
    // cannot insert the item again.
    m_bLock = false;
    own.save();
    return referenceModel(m_cIDO->isdo().model().m_mId);
}

std::string CTreasure4Drop::getTreasureComment() const {
    return CMessage::reward->text(FOUND_ITEM_MESSAGE, m_cIDO->ritchtext());
}

uint32_t CTreasure4Drop::bgm() const {
    // The music table's drop fanfare; 51.0.10 is the ending's tune, which would play at every chest.
    return c_BGM::DropTreasure;
}

void CTreasure4Drop::release() {
    if (isOpening()) {
        // An opening cut short must still free the player and restore the music, which handBack
        // alone does not do.
        finish();
    } else {
        handBack();
    }
}

void CTreasure4Drop::finish() {
    // The base part sets m_state to Idle before it tells the story manager. If that leads back
    // into release, the inner call goes straight to handBack, and the one below finds m_isUsable
    // already false.
    CTreasure::finish();
    handBack();
}

// The end of a chest can start a scene, which clears the field and so ends the chest again.
void CTreasure4Drop::handBack() {
    if (std::exchange(m_isUsable, false) && CPopDisp::Instance()) CPopDisp::Instance()->releaseDropItem(this);
}

}  // namespace brisel
