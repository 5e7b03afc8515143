/*
 * A cell's membership in up to four areas, and the copying of template cells into the map.
 */
#include "map/cell.h"

#include "map/floor_data.h"

namespace brisel {

bool t_Grid::isArea(uint8_t area) const {
    for (int i = 0; i < m_nArea; ++i) {
        if (getArea(i) == area) {
            return true;
        }
    }
    return false;
}

void t_Grid::addArea(uint8_t area) {
    if (m_nArea < MAX_AREAS && !isArea(area)) {
        // The shift picks the next free byte: with one area present, area 3 is moved by 8 and adds
        // 0x0300.
        m_area |= uint32_t{area} << (8 * m_nArea);
        ++m_nArea;
    }
}

void t_Grid::set(const t_GridData& gd, int iNextArea) {
    m_type = gd.type;
    m_floor = gd.floor;
    m_flag = gd.flag;
    m_param = gd.param;
    m_height = gd.height;
    if (iNextArea >= 0) {
        addArea(static_cast<uint8_t>(iNextArea));
    }
}

}  // namespace brisel
