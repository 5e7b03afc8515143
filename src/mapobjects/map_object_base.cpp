/*
 * Compares the object's area with the current CMap; without a map both answers are false.
 */
#include "mapobjects/map_object_base.h"

#include "map/map.h"

namespace brisel {

bool CMapObjectBase::isOnCurrentMap() const {
    return CMap::Instance() && CMap::Instance()->id() == m_mMap;
}

bool CMapObjectBase::isGimmickActive() const {
    return CMap::Instance() && CMap::Instance()->isGimmickActive(m_mMap);
}

}  // namespace brisel
