/*
 * Reads the billboard table, groups its records by texture and builds a batch for each texture
 * that loads. The manager owns the animations; the batches and the id lookup share pointers to
 * them. play() goes from an id to its animation, which starts the instance, so ids can be played
 * once their batch has been added.
 */
#include "effects/billboard/billboard_effect_mgr.h"

#include "core/config/layers.h"
#include "resources/packages/asset_bundle_id.h"
#include "resources/textures/texture_resource_mgr.h"

namespace brisel {

void CBillboardEffectMgr::created() {
    becomeInstance();
    m_mResourceId = AssetBundleId::BillboardEffect;
}

void CBillboardEffectMgr::destroyed() {
    // The batches point at this manager's animations.
    for (const auto& [texture, batch] : m_dicSprites) {
        if (batch) batch->release();
    }
    resignInstance();
}

Routine CBillboardEffectMgr::loading(CSerializableScript cSS) {
    t_Billboards table;
    table.read(cSS.m_buffer);
    // Records are grouped first so that a texture gets a single batch however its records are
    // scattered in the table.
    OrderedMap<uint32_t, std::vector<t_Billboard>> byTexture;
    for (const t_Billboard& record : table.aBillboard) byTexture[record.m_mMaterial].push_back(record);

    for (const auto& [id, records] : byTexture) {
        CTextureResourceMgr* textures = CTextureResourceMgr::Instance();
        const std::shared_ptr<CTextureResource> texture = textures ? textures->reference(id) : nullptr;
        // Waits a frame at a time. NOEXIST ends the wait too, so a texture that is not there costs
        // its own billboards and the loop goes on to the next.
        while (texture && !texture->isLoaded() && texture->state() != CResourceBase::e_State::NOEXIST) {
            co_await nextFrame();
        }
        if (texture && texture->isLoaded()) {
            addBatch(texture, records);
        } else {
            log::error("can't load texture resource for billboard:{}", MulId(id));
        }
    }
    m_bLoaded = true;
}

void CBillboardEffectMgr::addBatch(std::shared_ptr<CTextureResource> texture, std::span<const t_Billboard> records) {
    const uint32_t id = texture->id();
    Node& mesh = createMeshObject(id);
    auto& batch = mesh.addComponent<CBillboardEffect>();

    std::vector<const CBillboardAnimation*> animations;
    for (const t_Billboard& record : records) {
        // The deque keeps its elements in place as it grows, which the pointers kept here and in
        // the batch depend on; a vector would move them. If an id occurs twice, the later record
        // wins.
        animations.push_back(&m_animations.emplace_back(record, *texture, &batch));
        m_dcBA[record.m_mId] = animations.back();
    }
    batch.initialize(animations, std::move(texture), true);

    // The setting is read as the batch is made, so changing it later leaves existing batches as
    // they are.
    if (m_bDontDestroy) mesh.keepAcrossScenes();
    mesh.setLayerRecursively(e_LayerId::Effect);
    entry(id, &batch);
}

CBillboardEffectOne* CBillboardEffectMgr::play(uint32_t id, IEffectEmitter* emitter, e_AttributeKind eAttr) {
    const auto found = m_dcBA.find(id);
    // Null is not proof of failure: an effect that does not loop gives null as well.
    if (found != m_dcBA.end()) return found->second->play(emitter, eAttr);
    log::error("can't find CBillboardAnimation:{}", MulId(id));
    return nullptr;
}

std::vector<uint32_t> CBillboardEffectMgr::enumrate() const {
    std::vector<uint32_t> ids;
    for (const auto& [texture, sprite] : m_dicSprites) {
        const auto* batch = dynamic_cast<const CBillboardEffect*>(sprite.get());
        if (!batch) continue;
        for (const uint32_t id : batch->enumrate()) ids.push_back(id);
    }
    return ids;
}

}  // namespace brisel
