/*
 * Describes the layout records field by field to a CFieldIo, and reads ratio pairs directly from a
 * blob. Records can nest, as t_WindowBin holds a whole t_WindowData.
 */
#include "ui/layout/window_data.h"

namespace brisel {
namespace {

constexpr int MAX_BIN_NAME_LENGTH = 255;
constexpr int MAX_LITERAL_CAPTION_LENGTH = 65535;

}  // namespace

void t_WindowData::fields(CFieldIo& io) {
    io.value("m_mId", m_mId);
    io.value("m_propertyNum", m_propertyNum);
    io.value("m_ctrlNum", m_ctrlNum);
    // The blob stays raw bytes here; the two counts before it tell how many window chunks and
    // controls it contains.
    io.list("m_aData", m_aData, COUNT_16);
}

void t_WindowDataHeader::fields(CFieldIo& io) {
    io.value("m_uMagicNo", m_uMagicNo);
    io.value("m_uVersion", m_uVersion);
    io.list("m_aWindowData", m_aWindowData, COUNT_8);
}

void t_WindowBin::fields(CFieldIo& io) {
    io.string("m_name", m_name, MAX_BIN_NAME_LENGTH);
    io.string("m_exportpath", m_exportpath, MAX_BIN_NAME_LENGTH);
    io.value("m_mAssetbundle", m_mAssetbundle);
    io.value("m_data", m_data);
}

void t_WinCtrlData::fields(CFieldIo& io) {
    io.value("m_kind", m_kind);
    // Counts the chunks that follow for this control; as chunks carry no length, the next control
    // is found only by reading through them.
    io.value("m_propertyNum", m_propertyNum);
}

void t_WinProperty::fields(CFieldIo& io) {
    io.value("m_value", m_value);
}

void t_WinPropertyTexId::fields(CFieldIo& io) {
    io.value("m_texId", m_texId);
    io.value("m_partId", m_partId);
}

void t_WinPropertyArray::fields(CFieldIo& io) {
    io.list("m_aValue", m_aValue, COUNT_8);
}

void t_WinPropertyString::fields(CFieldIo& io) {
    io.string("m_string", m_string, MAX_LITERAL_CAPTION_LENGTH);
}

RatioPair readRatioPair(CReadVariable& reader) {
    RatioPair pair;
    // Two separate statements keep x ahead of y in the stream; as arguments of one function call,
    // their order would be unspecified.
    pair.x = reader.getVector3();
    pair.y = reader.getVector3();
    return pair;
}

}  // namespace brisel
