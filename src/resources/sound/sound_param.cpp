/*
 * Names the fields of a sound's record and of the package table to CFieldIo, in the order of their
 * declaration, with the sounds as a list after the magic number.
 */
#include "resources/sound/sound_param.h"

namespace brisel {

void t_SoundParam::fields(CFieldIo& io) {
    io.value("m_id", m_id);
    io.value("m_mClip", m_mClip);
    io.value("m_volume", m_volume);
    io.value("m_priority", m_priority);
    io.value("m_group", m_group);
    io.value("m_maxPolyphony", m_maxPolyphony);
    io.value("m_minDistance", m_minDistance);
    io.value("m_maxDistance", m_maxDistance);
}

void t_SoundParamHeader::fields(CFieldIo& io) {
    io.value("m_magicNo", m_magicNo);
    io.list("m_aSoundParam", m_aSoundParam, COUNT_16);
}

}  // namespace brisel
