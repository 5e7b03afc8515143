/*
 * Sets up the effect managers, a camera and an emitter in a bare engine, and feeds them tables
 * that a test fills by hand. Records gather in the public tables and reach the managers only
 * through load, which encodes most of them first and passes the billboards on directly with a
 * made-up sheet. Frames advance only through step.
 */
#include "support/stages/effect_stage.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "resources/textures/texture_resource.h"

namespace brisel::test {
namespace {

template <class Table>
std::vector<uint8_t> tableBytes(const Table& table) {
    CWriteVariable writer;
    table.write(writer);
    return writer.copybuffer();
}

}  // namespace

EffectStage::EffectStage() {
    engine::registerScene("Empty", [] {});
    camera = &Node::create("camera");
    // The camera and the managers outlive a change of scene, while the emitter goes with its
    // scene.
    camera->keepAcrossScenes();
    camera->addComponent<engine::Camera>().isMain = true;
    camera->setPosition({0.0f, 0.0f, -10.0f});
    emitter = &Node::create("emitter").addComponent<TestEmitter>();

    Node& managers = Node::create("managers");
    managers.keepAcrossScenes();
    managers.addComponent<CBillboardEffectMgr>().setDontDestroyOnLoad(true);
    managers.addComponent<CParticleEffectMgr>();
    managers.addComponent<CCubeParticleMgr>();
    managers.addComponent<CModelEffectMgr>();
    step(2);
    // Particle records name this billboard by default, so it is added before a test adds its own.
    addBillboard(SPRITE, e_EffectFlag::Loop_Loop);
}

t_Billboard& EffectStage::addBillboard(uint32_t id, uint32_t flag) {
    t_Billboard& record = billboards.aBillboard.emplace_back();
    record.m_mId = id;
    record.m_flag = flag;
    record.m_width = record.m_height = 1.0f;
    record.aFrame = {{.m_texid = FiveCC("dot"), .m_color = WinColor(0, 0, 0, 255), .m_frame = 0.1f},
                     {.m_texid = FiveCC("dot"), .m_color = WinColor(120, 120, 120, 255), .m_frame = 0.2f}};
    return record;
}

// Only returns the record, so it can also be put in the cube table, which has the same type.
t_ParticleEffect EffectStage::particleRecord(uint32_t id, uint32_t flag) {
    t_ParticleEffect record;
    record.m_mId = id;
    record.m_mBillboardId = SPRITE;
    record.m_flag = flag;
    record.m_num = 5;
    record.m_lifeTime = 1.0f;
    record.m_startSize = record.m_startAlpha = 1.0f;
    return record;
}

t_ParticleEffect& EffectStage::addParticles(uint32_t id, uint32_t flag) {
    return particles.m_aParticleEffect.emplace_back(particleRecord(id, flag));
}

void EffectStage::load() {
    // Drops what was logged during setup, so that the log tells of this load and what follows.
    log.clear();
    CBillboardEffectMgr::Instance()->addBatch(makeSheet(), billboards.aBillboard);
    CReadVariable particleTable(tableBytes(particles));
    CParticleEffectMgr::Instance()->loading(particleTable);
    CReadVariable cubeTable(tableBytes(cubeEffects));
    // The qualified name calls the table's own loading, even if the manager overrides it.
    CCubeParticleMgr::Instance()->CParticleTable::loading(cubeTable);
    CModelEffectMgr::Instance()->load(tableBytes(models));
    dispatcher.load(tableBytes(sounds), tableBytes(redirects));
    step();
}

void EffectStage::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine.step();
}

// The cast throws std::bad_cast if the sheet's effect is of another type.
CBillboardEffect& EffectStage::batch() const {
    return dynamic_cast<CBillboardEffect&>(*CBillboardEffectMgr::Instance()->reference(SHEET));
}

std::shared_ptr<CTextureResource> EffectStage::makeSheet() {
    std::vector<CSpriteDataOne> parts{CSpriteDataOne(FiveCC("dot"))};
    // Counts through all pairs of phases. With 6 phases, picture 8 is named for the pair (1, 2).
    for (int picture = 0; picture < CUBE_PHASES * CUBE_PHASES; ++picture) {
        parts.emplace_back(cubePictureName(picture / CUBE_PHASES, picture % CUBE_PHASES));
    }
    auto material = engine::Material::create("Custom/Billboard");
    material->setMainTexture(std::make_shared<engine::Texture>(engine::Image(1, 1)));

    auto sheet = std::make_shared<CTextureResource>(SHEET);
    sheet->set(std::move(material));
    sheet->setSpriteData(std::move(parts));
    // The state is set by hand because the sheet is filled here and not from a package.
    sheet->setState(CResourceBase::e_State::LOADED);
    return sheet;
}

}  // namespace brisel::test
