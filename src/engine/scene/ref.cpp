#include "engine/scene/ref.h"

#include "engine/scene/world.h"

namespace engine {

Tracked::~Tracked() {
    expireRefs();
}

void Tracked::expireRefs() {
    m_expired = true;
    if (m_life) m_life->alive = false;
    m_life.reset();
}

void Tracked::renewRefs() {
    // While nobody else holds the life it can go on serving, which spares a pool an allocation for each use.
    if (m_life.use_count() > 1) expireRefs();
    m_expired = false;
}

RefBase::RefBase(const Tracked* object) {
    if (!object || object->m_expired) return;
    if (!object->m_life) object->m_life = std::make_shared<Tracked::Life>();
    m_life = object->m_life;
}

void retire(std::unique_ptr<Tracked> object) {
    if (!object) return;
    object->expireRefs();
    if (World::exists()) World::get().bury(std::move(object));
}

}  // namespace engine
