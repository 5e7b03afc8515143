#pragma once

#include "core/prelude.h"

namespace brisel {

class CWinCtrlCameraView;

/// Aims a control's camera so that the hero's figure fits its picture, from the tip of the hat to that of the sword.
void frameFigure(const CWinCtrlCameraView& view);
/// Makes a node light the figures on those layers from the front.
void lightFigure(Node& light, uint32_t layers);

}  // namespace brisel
