#pragma once

#include "engine/assets/model_data.h"
#include "pack/models/drawing.h"
#include "resources/models/material_data.h"

namespace pack::models {

/// A map of `shader` and properties; an absent one gives the plain material of cube models.
engine::MaterialData readMaterial(const Source& source, const Colors& colors);
/// The same as a package's material record, whose properties may also be `{texture: name}`.
brisel::t_Material readMaterialRecord(brisel::MulId id, const Source& source);

}  // namespace pack::models
