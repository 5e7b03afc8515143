/*
 * Keeps the damage numbers, pickups and dropped chests of the field and draws the first two as
 * billboards. update() advances them once a frame, and they call back into draw(), drawGold() and
 * drawDrop(), which add to one mesh for digits and another for drops. During an event scene the
 * pickups pause undrawn and the chests are hidden, while the numbers play on. Pickups and other
 * code reach the display through the instance that the constructor registers.
 */
#include "items/field/pop_disp.h"

#include "characters/model/char_shape.h"
#include "core/maths/saturate.h"
#include "effects/cube/cube_particle_mgr.h"
#include "engine/maths/random.h"
#include "engine/render/camera.h"
#include "map/map.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "resources/sprites/billboard.h"
#include "resources/sprites/sprite_data_mgr.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

/// Along the camera's right and up axes, taken in turn.
constexpr std::array<Vec2, 4> POP_OFFSETS = {{{-1.0f, -1.0f}, {1.0f, 0.0f}, {1.0f, -1.5f}, {-1.0f, -0.5f}}};
/// Digits are drawn this much nearer to the camera, to stay in front of whoever was hit.
constexpr float DIGIT_Z_OFFSET = -1.0f;
/// Nearer to the camera than this, as the lock on a boss brings it, a number shrinks to keep the size on screen that
/// it has in the usual view; it would otherwise cover the fight.
constexpr float FULL_SIZE_DISTANCE = 16.0f;
// Reached at a distance of 4, a quarter of FULL_SIZE_DISTANCE; closer numbers shrink no further.
constexpr float LEAST_SCALE = 0.25f;
constexpr float SHARD_SPEED_MIN = 3.0f;
constexpr float SHARD_SPEED_MAX = 5.0f;

template <size_t N>
void lookUpNumberedParts(std::array<Vec4, N>& uvs, const CSpriteBase& batch, std::string_view stem) {
    // Part names are the stem and the index, such as num0 and num1, so a digit's value is also its
    // place in the table.
    for (size_t i = 0; i < N; ++i) uvs[i] = batch.reference(FiveCC::Id(fmt::format("{}{}", stem, i)));
}

}  // namespace

CPopDisp::CPopDisp(const std::shared_ptr<CTextureResource>& trDamagePop, const std::shared_ptr<CTextureResource>&,
                   const std::shared_ptr<CTextureResource>& trDrop) {
    m_instance = this;
    CSpriteDataMgr& sprites = *CSpriteDataMgr::Instance();
    m_cDamagePopMesh = sprites.create<CBillboardSprite>(*trDamagePop);
    m_cDamagePopMesh->node().setLayer(e_LayerId::Effect);
    lookUpNumberedParts(m_aDamagePopUV, *m_cDamagePopMesh, "num");

    // The particles are borrowed from their manager, which must exist by now for hits to throw
    // shards. release() therefore leaves them alone.
    if (const CCubeParticleMgr* cubes = CCubeParticleMgr::Instance()) m_cCubeParticles = cubes->cubeparticles();
    if (m_cCubeParticles) m_cCubeParticles->node().setLayer(e_LayerId::Effect);

    m_cDropMesh = sprites.create<CBillboardSprite>(*trDrop);
    m_cDropMesh->render()->shadowCasting = engine::ShadowCasting::TwoSided;
    lookUpNumberedParts(m_aGoldUV, *m_cDropMesh, "gold");
}

CPopDisp::~CPopDisp() {
    release();
}

void CPopDisp::update() {
    for (const auto& number : m_lstPopObject) number->update(*this);
    // Erased only after the loop, which must not lose elements while it runs; a number's last
    // frame is still drawn.
    std::erase_if(m_lstPopObject, [](const auto& number) { return number->isFinished(); });

    const bool isPlaying = CEventScene::Instance() == nullptr;
    if (isPlaying) updatePickups();
    updateChests(isPlaying);
}

void CPopDisp::updatePickups() {
    for (auto pickup = m_lstDropObject.begin(); pickup != m_lstDropObject.end();) {
        // erase() answers the element after the removed one, so only a surviving pickup steps
        // forward.
        pickup = pickup->update() ? pickup + 1 : m_lstDropObject.erase(pickup);
    }
}

void CPopDisp::updateChests(bool visible) {
    for (CTreasure4Drop* chest : m_lstDropTreasure) {
        if (chest) {
            chest->node().setActive(visible);
        } else {
            log::error("drop treasure is null!!");
        }
    }
    // Null entries are dropped right after the report, so each is logged once and not in every
    // frame.
    std::erase_if(m_lstDropTreasure, [](const CTreasure4Drop* chest) { return !chest; });
}

void CPopDisp::clear() {
    const CMap* map = CMap::Instance();
    // Chests are ended only while the map has its place for them; the pickups below are cleared in
    // any case.
    if (map && map->treasure4drop()) {
        // A chest that ends takes itself off the list.
        for (CTreasure4Drop* chest : std::vector(m_lstDropTreasure)) {
            if (chest) {
                chest->release();
            } else {
                log::error("drop treasure is null!");
            }
        }
        m_lstDropTreasure.clear();
    }
    m_lstDropObject.clear();
}

void CPopDisp::release() {
    if (m_cDamagePopMesh) m_cDamagePopMesh->node().destroyNow();
    if (m_cDropMesh) m_cDropMesh->node().destroyNow();
    // The scene that is ending may have taken its chests with it already.
    std::erase_if(m_lstDropTreasure, [](const CTreasure4Drop* chest) { return !chest; });
    // Runs after the null entries are swept out, since it would report them as errors.
    clear();
    if (m_instance == this) m_instance = nullptr;
}

void CPopDisp::damagePop(const Vec3& pos, const CCharShape* shape, float fDamage, e_AttributeKind eKind,
                         bool bCritical) {
    // A hit without damage shows neither a number nor shards.
    if (fDamage <= 0.0f) return;
    const engine::Camera* camera = engine::Camera::main();
    const float scale = camera ? scaleAtDistance(glm::distance(camera->node().position(), pos)) : 1.0f;
    // The offset shrinks along with the number; at full length it would push a small number too
    // far from the hit. A camera 8 away gives scale 0.5 and half the offset.
    const Vec3 anchor = pos + (calcRandomPos(pos) - pos) * scale;
    auto number = std::make_unique<CDamagePop>();
    number->initialize(anchor, saturate<uint32_t>(fDamage), eKind, bCritical);
    number->setScale(scale);
    // Needs the position, size and scale set above. It must also come before the number joins the
    // list, or the number would be found to cover itself and be lifted in every pass.
    keepClear(*number);
    m_lstPopObject.push_back(std::move(number));
    if (shape && m_cCubeParticles) {
        m_cCubeParticles->crash(shape->colors(), anchor, bCritical, SHARD_SPEED_MIN, SHARD_SPEED_MAX);
    }
}

float CPopDisp::scaleAtDistance(float distance) {
    return std::clamp(distance / FULL_SIZE_DISTANCE, LEAST_SCALE, 1.0f);
}

// Moves only the new number; those already shown stay where they are. A lift can bring it over
// another number higher up, hence the repeated passes, which end as soon as one finds nothing
// covered.
void CPopDisp::keepClear(CDamagePop& number) const {
    const Vec3 right = axisX();
    const Vec3 up = axisY();
    // Each pass lifts the number over one that it covers; it cannot cover more than all of them.
    for (size_t pass = 0; pass <= m_lstPopObject.size(); ++pass) {
        float lift = 0.0f;
        for (const auto& shown : m_lstPopObject) {
            // Other kinds of pop-up have no footprint to compare and are passed over.
            if (const auto* other = dynamic_cast<const CDamagePop*>(shown.get()))
                lift = std::max(lift, number.overlap(*other, right, up));
        }
        if (lift <= 0.0f) return;
        number.raise(up * lift);
    }
}

// Takes the four offsets in turn, so successive hits on one spot land on different sides and the
// fifth is back at the first. Only the sideways part varies at random. The step down follows the
// world, the rest the camera's axes.
Vec3 CPopDisp::calcRandomPos(const Vec3& pos) {
    const Vec2 offset = POP_OFFSETS[m_cycleDamagePop];
    m_cycleDamagePop = (m_cycleDamagePop + 1) % POP_OFFSETS.size();
    const float spread = 0.8f + 0.2f * engine::randomValue();
    return pos + engine::VEC3_DOWN + axisY() * offset.y + axisX() * (offset.x * spread);
}

void CPopDisp::createGold(int nGold, const Vec3& pos) {
    using enum e_DropType;
    // The largest coins go first to keep their number low: 267 becomes 100, 100, 50, 10, 5, 1 and
    // 1. The order must stay descending and end with a worth of 1, or a remainder would be lost.
    // An amount of 0 or less makes no coins.
    for (const e_DropType coin : {Gold100, Gold50, Gold10, Gold5, Gold1}) {
        const int worth = CDropObject::goldOf(coin);
        for (; nGold >= worth; nGold -= worth) m_lstDropObject.emplace_back(coin, pos);
    }
}

void CPopDisp::createDropItem(std::shared_ptr<CItemDataOne> ido, const Vec3& pos) {
    // The item is handed over to the chest here and must not be used afterwards.
    if (CTreasure4Drop* chest = CTreasure4Drop::create(std::move(ido), pos)) {
        m_lstDropTreasure.emplace_back(chest);
    } else {
        log::error("can't create drop treasure");
    }
}

bool CPopDisp::releaseDropItem(CTreasure4Drop* cTreasure4Drop) {
    // A chest that is null or has already expired is refused before the list is searched.
    if (!cTreasure4Drop || cTreasure4Drop->isExpired()) return false;
    if (std::erase_if(m_lstDropTreasure, [&](const CTreasure4Drop* chest) { return chest == cTreasure4Drop; }) == 0) {
        log::error("can't remove treasure box drop");
        return false;
    }
    // The list entry is gone by the time the map releases the node, so no later update() meets
    // this chest.
    if (CMap* map = CMap::Instance()) map->releaseTreasureForDrop(&cTreasure4Drop->node());
    return true;
}

Vec3 CPopDisp::axisX() const {
    return m_cDamagePopMesh ? m_cDamagePopMesh->axisX() : Vec3();
}

Vec3 CPopDisp::axisY() const {
    return m_cDamagePopMesh ? m_cDamagePopMesh->axisY() : Vec3();
}

Vec4 CPopDisp::getDropUV(uint32_t mPart) const {
    return m_cDropMesh ? m_cDropMesh->reference(mPart) : Vec4();
}

void CPopDisp::draw(e_DamagePop eDP, const Vec3& pos, WinColor color, const Vec2& size, const Vec2& offset) {
    if (!m_cDamagePopMesh) return;
    // The offset runs along the camera's axes, which keeps the digits of a number in one row
    // facing the viewer from any angle.
    const Vec3 foot = CBillboardBase::calcZoffset(pos + axisX() * offset.x + axisY() * offset.y, DIGIT_Z_OFFSET);
    m_cDamagePopMesh->addBillboard(e_BillboardOrigin::Bottom, foot, color.toColor32(),
                                   m_aDamagePopUV.at(static_cast<size_t>(eDP)), 0, size);
}

void CPopDisp::drawGold(const Vec3& pos, float sz, int idx, WinColor color) {
    // The index must lie within the gold frames, which the wrap in CDropObject::draw() ensures.
    drawDrop(pos, sz, m_aGoldUV.at(idx), color);
}

void CPopDisp::drawDrop(const Vec3& pos, float sz, const Vec4& uv, WinColor color) {
    // The billboard stands on its lower edge, so a pickup lying at ground height does not sink
    // into the ground.
    if (m_cDropMesh) m_cDropMesh->addBillboard(e_BillboardOrigin::Bottom, pos, color.toColor32(), uv, 0, Vec2(sz));
}

}  // namespace brisel
