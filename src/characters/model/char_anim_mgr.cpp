/*
 * Keeps the motion lists read from the package and a fixed table of fade time, layer and backup
 * for each animation. The lists arrive through initialize, which hands each script's bytes to
 * load, and are looked up by identifier with find. The table lookups are static and need no
 * instance. The object enters itself as the instance when constructed and withdraws in release or
 * on destruction.
 */
#include "characters/model/char_anim_mgr.h"

#include "resources/packages/asset_bundle.h"

namespace brisel {
namespace {

struct AnimationTraits {
    float fadeSeconds;
    e_CharAnimLayer layer;
    e_Animation backup;
};

const AnimationTraits& traitsOf(e_Animation eAnimation) {
    using enum e_Animation;
    using Layer = e_CharAnimLayer;
    // Rows are found by enum value, so they must keep the order of e_Animation. A row left out at
    // the end would compile as zeros: no fade, Normal layer, Stand as backup. Backups form chains,
    // as from TurnL180 over TurnL90 and TurnL45 to Walk.
    static constexpr std::array<AnimationTraits, ANIMATION_COUNT> TRAITS{{
        {0.3f, Layer::Normal, Idle},        // Stand
        {0.5f, Layer::Normal, Idle},        // Idle
        {0.4f, Layer::Normal, Idle},        // Walk
        {0.2f, Layer::Normal, Walk},        // Run
        {0.0f, Layer::Normal, Stand},       // StepF
        {0.0f, Layer::Normal, Stand},       // StepB
        {0.0f, Layer::Normal, Stand},       // StepL
        {0.0f, Layer::Normal, Stand},       // StepR
        {0.0f, Layer::Damage, Idle},        // Damage
        {0.0f, Layer::Normal, Damage},      // HardDamage
        {0.0f, Layer::Normal, HardDamage},  // HoldGround
        {0.1f, Layer::Normal, Idle},        // Down
        {0.1f, Layer::Normal, Idle},        // DownLoop
        {0.1f, Layer::Normal, Idle},        // GetUp
        {0.2f, Layer::Normal, DownLoop},    // Drop
        {0.3f, Layer::Dead, Down},          // Dead
        {0.3f, Layer::Turn, Walk},          // TurnL45
        {0.3f, Layer::Turn, TurnL45},       // TurnL90
        {0.3f, Layer::Turn, TurnL90},       // TurnL180
        {0.3f, Layer::Turn, Walk},          // TurnR45
        {0.3f, Layer::Turn, TurnR45},       // TurnR90
        {0.3f, Layer::Turn, TurnR90},       // TurnR180
        {0.2f, Layer::Normal, Walk},        // Fly
        {0.3f, Layer::Turn, Walk},          // FlyL45
        {0.3f, Layer::Turn, TurnL45},       // FlyL90
        {0.3f, Layer::Turn, TurnL90},       // FlyL180
        {0.3f, Layer::Turn, Walk},          // FlyR45
        {0.3f, Layer::Turn, TurnR45},       // FlyR90
        {0.3f, Layer::Turn, TurnR90},       // FlyR180
        {0.1f, Layer::Turn, Stand},         // FlyDrop
        {0.2f, Layer::DirectId, Idle},      // DirectId
    }};
    static constexpr AnimationTraits UNKNOWN{0.0f, Layer::Normal, Stand};
    // None is -1 and turns into the largest size_t, so this one comparison catches negative and
    // too large values alike.
    const auto index = static_cast<size_t>(eAnimation);
    return index < TRAITS.size() ? TRAITS[index] : UNKNOWN;
}

}  // namespace

CCharAnimMgr::CCharAnimMgr() {
    if (m_instance) log::error("already exist instance");
    m_instance = this;
}

CCharAnimMgr::~CCharAnimMgr() {
    CCharAnimMgr::release();
}

void CCharAnimMgr::release() {
    // Only the current instance clears the pointer; destroying an older one leaves its successor
    // in place. The lists themselves stay until destruction.
    if (m_instance == this) m_instance = nullptr;
}

bool CCharAnimMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    if (aAB.empty()) return true;
    // Reads the first bundle only. A damaged script does not stop the others, as the result of
    // load is not used here.
    for (const CSerializableScript& script : aAB.front()->scripts("this object is not CSrializableScript.")) {
        load(script.m_buffer);
    }
    return true;
}

bool CCharAnimMgr::load(std::span<const uint8_t> bytes) {
    t_AnimationTable table;
    const bool isWhole = table.read(bytes);
    for (t_MotionList& list : table.m_aMotionList) {
        if (m_dicMotionList.contains(list.m_mId)) log::error("already exist motion id:{}", list.m_mId);
        const uint32_t mId = list.m_mId;
        // A repeated identifier replaces the earlier list in place. Pointers from find survive
        // further loading, because unordered_map does not move its elements.
        m_dicMotionList[mId] = std::move(list);
    }
    return isWhole;
}

const t_MotionList* CCharAnimMgr::find(uint32_t mId) const {
    const auto found = m_dicMotionList.find(mId);
    if (found != m_dicMotionList.end()) return &found->second;
    log::error("can't find animation list:{}", MulId(mId));
    return nullptr;
}

float CCharAnimMgr::getFadeSpeed(e_Animation eAnimation) {
    return traitsOf(eAnimation).fadeSeconds;
}

e_CharAnimLayer CCharAnimMgr::getLayer(e_Animation eAnimation) {
    return traitsOf(eAnimation).layer;
}

e_Animation CCharAnimMgr::getBackup(e_Animation eAnimation) {
    return traitsOf(eAnimation).backup;
}

}  // namespace brisel
