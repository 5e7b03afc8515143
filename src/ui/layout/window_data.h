#pragma once

#include <string>
#include <vector>

#include "core/maths/ratio_pair.h"
#include "core/records/record.h"
#include "ui/layout/ctrl_kind.h"

namespace brisel {

/// One window's layout: a blob of the window's property chunks, then its controls, each with its own chunks.
struct t_WindowData : Record<t_WindowData> {
    uint32_t m_mId = 0;
    uint32_t m_propertyNum = 0;
    uint32_t m_ctrlNum = 0;
    std::vector<uint8_t> m_aData;

    void fields(CFieldIo& io);
};

/// A window resource file. Neither the magic nor the version is checked.
struct t_WindowDataHeader : Record<t_WindowDataHeader> {
    uint32_t m_uMagicNo = 0;
    uint32_t m_uVersion = 0;
    std::vector<t_WindowData> m_aWindowData;

    void fields(CFieldIo& io);
};

/// A ".wrb" file of the window viewer.
struct t_WindowBin : Record<t_WindowBin> {
    std::string m_name;
    std::string m_exportpath;
    uint32_t m_mAssetbundle = 0;
    t_WindowData m_data;

    void fields(CFieldIo& io);
};

/// Stands before the chunks of each control in a blob.
struct t_WinCtrlData : Record<t_WinCtrlData> {
    e_WinCtrlKind m_kind{};
    uint32_t m_propertyNum = 0;

    void fields(CFieldIo& io);
};

struct t_WinProperty : Record<t_WinProperty> {
    int32_t m_value = 0;

    void fields(CFieldIo& io);
};

struct t_WinPropertyTexId : Record<t_WinPropertyTexId> {
    uint32_t m_texId = 0;
    uint32_t m_partId = 0;

    void fields(CFieldIo& io);
};

struct t_WinPropertyArray : Record<t_WinPropertyArray> {
    std::vector<uint32_t> m_aValue;

    void fields(CFieldIo& io);
};

struct t_WinPropertyString : Record<t_WinPropertyString> {
    std::string m_string;

    void fields(CFieldIo& io);
};

/// Reads one of the records above out of a blob. Throws `RecordError` when the blob ends early.
template <class Value>
Value readChunkValue(CReadVariable& reader) {
    Value value;
    if (!value.read(reader)) throw RecordError("the layout ends inside a value");
    return value;
}

RatioPair readRatioPair(CReadVariable& reader);

}  // namespace brisel
