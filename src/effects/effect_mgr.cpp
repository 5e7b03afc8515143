/*
 * Resolves an effect identifier to a kind and forwards the play request to the manager of that
 * kind. Loading fills the sound and redirect tables and then adds the identifiers of billboards,
 * models and particles, so those managers must be ready first. A redirect leads back into the
 * public play call with another identifier, which a nesting counter bounds. Plays at a position
 * borrow an emitter from a pool, and its reference count sends it back there. The freeze is a set
 * of takers, and a living lifter cancels it for those it found holding.
 */
#include "effects/effect_mgr.h"

#include <algorithm>

#include "effects/billboard/billboard_effect_mgr.h"
#include "effects/emitter_hold.h"
#include "effects/model/model_effect_mgr.h"
#include "effects/particle/particle_effect_mgr.h"
#include "effects/play_effect.h"
#include "resources/packages/asset_bundle.h"
#include "resources/packages/asset_bundle_id.h"
#include "resources/sound/se_resource.h"
#include "resources/sound/sound_effect_mgr.h"

namespace brisel {
namespace {

template <class KindMgr>
std::vector<uint32_t> effectsOf(std::string_view className) {
    // A missing manager costs only its own kind: the empty list lets loading go on with the
    // others.
    if (const KindMgr* mgr = KindMgr::Instance()) return mgr->enumrate();
    log::error("not exist {}", className);
    return {};
}

IEffectOne* playModelEffect(uint32_t mId, IEffectEmitter* emitter, e_AttributeKind eAttr) {
    CModelEffectMgr* mgr = CModelEffectMgr::Instance();
    // A missing manager and an unknown identifier take the same path to the error and null.
    if (CModelEffectData* data = mgr ? mgr->reference(mId) : nullptr) return data->play(emitter, eAttr);
    log::error("can't find model effect:{}", MulId(mId));
    return nullptr;
}

}  // namespace

std::vector<uint32_t> CEffectMgr::getAssetBundleIds() const {
    // The order matters: initialize reads sounds from the first bundle and redirects from the
    // second.
    return {AssetBundleId::SeData, AssetBundleId::EffectAttribute};
}

bool CEffectMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    if (aAB.size() != 2 || !aAB[0] || !aAB[1]) {
        log::error("assetload error!!");
        return false;
    }
    const std::vector<CSerializableScript> sounds = aAB[0]->scripts();
    const std::vector<CSerializableScript> redirects = aAB[1]->scripts();
    if (sounds.empty() || redirects.empty()) {
        log::error("can't find serialzable script");
        return false;
    }
    load(sounds.front().m_buffer, redirects.front().m_buffer);
    return true;
}

void CEffectMgr::load(std::span<const uint8_t> soundTable, std::span<const uint8_t> redirectTable) {
    t_SoundEffectHeader sounds;
    sounds.read(soundTable);
    for (const t_SoundEffect& sound : sounds.m_aData) {
        // When an identifier repeats within the table, the last record wins, although the kind
        // stays with the first entry.
        m_dicSE[sound.m_id] = sound;
        m_dicEffect.try_emplace(sound.m_id, e_EffectType::SoundEffect);
    }
    t_EffectAttributeHeader redirects;
    redirects.read(redirectTable);
    for (const t_EffectAttribute& redirect : redirects.m_aEffectAttribute) {
        m_dicEA[redirect.m_mId] = redirect;
        m_dicEffect.try_emplace(redirect.m_mId, e_EffectType::Attribute);
    }
    // These come after both tables, so a sound or redirect with the same identifier hides a
    // billboard, model or particle.
    registerKind(effectsOf<CBillboardEffectMgr>("CBillboardEffectMgr"), e_EffectType::Billboard);
    registerKind(effectsOf<CModelEffectMgr>("CModelEffectMgr"), e_EffectType::Model);
    registerKind(effectsOf<CParticleEffectMgr>("CParticleEffectMgr"), e_EffectType::Particle);
    preloadSounds();
}

void CEffectMgr::registerKind(const std::vector<uint32_t>& ids, e_EffectType eType) {
    for (const uint32_t id : ids) m_dicEffect.try_emplace(id, eType);
}

// A sound whose package is not loaded yet is dropped, so the first one of every scene would be silent.
void CEffectMgr::preloadSounds() const {
    CSeResourceMgr* packages = CSeResourceMgr::Instance();
    if (!packages) return;
    for (const auto& [id, sound] : m_dicSE) packages->reference(sound.m_mAssetBundle, true);
}

// Without a living lifter any hold blocks. With one, only takers outside the lifted list count: if
// A and B held at the lift and C takes later, C alone makes this true. With no takers at all,
// all_of over the empty list is true and nothing is blocked.
bool CEffectMgr::block() const {
    if (!m_lifter) return m_block.isHeld();
    const auto isLifted = [this](const engine::Tracked* taker) {
        return std::ranges::any_of(m_aLifted,
                                   [&](const Ref<const engine::Tracked>& lifted) { return lifted == taker; });
    };
    return !std::ranges::all_of(m_block.takers(), isLifted);
}

void CEffectMgr::setBlock(bool block, const engine::Tracked& taker, std::string_view name) {
    // Forgetting the lift for this taker makes its new freeze count at once. Letting go needs no
    // such step, since block looks only at present takers.
    if (block) std::erase_if(m_aLifted, [&](const Ref<const engine::Tracked>& lifted) { return lifted == &taker; });
    m_block.set(block, taker, name);
}

void CEffectMgr::liftBlock(const engine::Tracked& lifter) {
    // A second lift replaces the first, both its lifter and its list of takers.
    m_lifter = &lifter;
    const std::vector<const engine::Tracked*> takers = m_block.takers();
    m_aLifted.assign(takers.begin(), takers.end());
}

void CEffectMgr::releaseBlock() {
    m_block.releaseAll();
    m_lifter.reset();
    m_aLifted.clear();
}

void CEffectMgr::release() {
    // The list is emptied before the nodes go, so nothing that happens during their destruction
    // can change the vector being walked. Only idle emitters are in it, and an entry reads as null
    // if its node is already gone.
    for (CEffectEmitter* emitter : std::exchange(m_lstEffectEmitters, {})) {
        if (emitter) emitter->node().destroyNow();
    }
    resignInstance();
}

IEffectOne* CEffectMgr::play(uint32_t mId, IEffectEmitter* emitter, e_AttributeKind eAttr) {
    // Keeps a linked sound from pooling the emitter too early, and pools one on which nothing started.
    const EmitterHold hold(emitter);
    // Redirects and linked effects re-enter here before the outer call returns. A redirect to
    // itself gets through 16 times; the next call finds the counter at 16 and gives null, and the
    // counter falls back to 0 as the calls return.
    if (m_nesting >= MAX_NESTING) {
        log::error("effect leads back to itself:{}", MulId(mId));
        return nullptr;
    }
    ++m_nesting;
    IEffectOne* handle = dispatch(mId, emitter, eAttr);
    --m_nesting;
    return handle;
}

IEffectOne* CEffectMgr::play(uint32_t mId, const Vec3& position, e_AttributeKind eAttr) {
    return play(mId, getEffectEmitter(position), eAttr);
}

IEffectOne* CEffectMgr::dispatch(uint32_t mId, IEffectEmitter* emitter, e_AttributeKind eAttr) {
    switch (getEffectType(mId)) {
    case e_EffectType::Billboard:
        return CBillboardEffectMgr::Instance() ? CBillboardEffectMgr::Instance()->play(mId, emitter, eAttr) : nullptr;
    case e_EffectType::Model: return playModelEffect(mId, emitter, eAttr);
    case e_EffectType::Particle:
        return CParticleEffectMgr::Instance() ? CParticleEffectMgr::Instance()->play(mId, emitter, eAttr) : nullptr;
    case e_EffectType::SoundEffect:
        if (CSoundEffectMgr* player = CSoundEffectMgr::Instance()) {
            // Dereferenced without a check because load stores the record together with this kind.
            const t_SoundEffect& sound = *m_dicSE.get(mId);
            player->play(sound.m_mAssetBundle, sound.m_idClip, emitter);
        }
        return nullptr;
    // Goes through play and not straight to dispatch, so that each redirect counts towards the
    // nesting limit.
    case e_EffectType::Attribute: return play(m_dicEA.at(mId).effectFor(eAttr), emitter, eAttr);
    case e_EffectType::Num: break;
    }
    return nullptr;
}

// Looks only in the sound table, so a redirect or an effect of another kind is an error here even
// if play knows it.
void CEffectMgr::playSE(uint32_t mId) {
    const t_SoundEffect* sound = m_dicSE.get(mId);
    if (!sound) {
        log::error("can't find SE:{}", MulId(mId));
    } else if (CSoundEffectMgr* player = CSoundEffectMgr::Instance()) {
        player->play(sound->m_mAssetBundle, sound->m_id);
    }
}

CEffectMgr::e_EffectType CEffectMgr::getEffectType(uint32_t mId) const {
    if (const e_EffectType* eType = m_dicEffect.get(mId)) return *eType;
    log::error("can't find effect:{}", MulId(mId));
    return e_EffectType::Num;
}

std::vector<uint32_t> CEffectMgr::enumrate() const {
    std::vector<uint32_t> ids;
    for (const auto& [id, eType] : m_dicEffect) ids.push_back(id);
    return ids;
}

CEffectEmitter* CEffectMgr::getEffectEmitter(const Vec3& position) {
    CEffectEmitter* emitter = nullptr;
    // Pooled emitters may have been destroyed meanwhile and then read as null; they are dropped
    // until a live one turns up or the pool is empty.
    while (!emitter && !m_lstEffectEmitters.empty()) {
        emitter = m_lstEffectEmitters.back();
        m_lstEffectEmitters.pop_back();
    }
    if (!emitter) {
        Node& node = Node::create("effect emitter");
        // The pool outlives a change of scene, so its nodes must too.
        node.keepAcrossScenes();
        emitter = &node.addComponent<CEffectEmitter>();
    }
    emitter->setPosition(position);
    emitter->node().setActive(true);
    return emitter;
}

void CEffectMgr::addCache(IEffectEmitter* emitter) {
    auto* positional = dynamic_cast<CEffectEmitter*>(emitter);
    if (!positional) {
        log::error("logic error");
        return;
    }
    // An emitter listed twice would be handed to two effects at once, and the second would move
    // the first.
    if (std::ranges::count(m_lstEffectEmitters, positional, &Ref<CEffectEmitter>::get) != 0) return;
    positional->node().setActive(false);
    m_lstEffectEmitters.emplace_back(positional);
}

void CEffectEmitter::releaseEmitter() {
    // From 2 to 1 the emitter stays in use; from 1 to 0 it goes to the pool. One release too many
    // gives -1, which is logged and set back to 0 so that the next use counts correctly.
    if (--m_cntRef > 0) return;
    if (m_cntRef < 0) log::error("reference counter error!");
    m_cntRef = 0;
    if (CEffectMgr* mgr = CEffectMgr::Instance()) mgr->addCache(this);
}

IEffectOne* playEffect(uint32_t mId, IEffectEmitter* emitter) {
    return CEffectMgr::Instance() ? CEffectMgr::Instance()->play(mId, emitter) : nullptr;
}

IEffectOne* playEffect(uint32_t mId, const Vec3& position) {
    return CEffectMgr::Instance() ? CEffectMgr::Instance()->play(mId, position) : nullptr;
}

void playSE(uint32_t mId) {
    if (CEffectMgr* mgr = CEffectMgr::Instance()) mgr->playSE(mId);
}

bool areEffectsBlocked() {
    // Without a manager nothing counts as blocked.
    return CEffectMgr::Instance() && CEffectMgr::Instance()->block();
}

}  // namespace brisel
