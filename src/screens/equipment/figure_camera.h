#pragma once

namespace brisel {

class CWinCtrlCameraView;

/// Aims a control's camera so that the hero's figure fits its picture, from the tip of the hat to that of the sword.
void frameFigure(const CWinCtrlCameraView& view);

}  // namespace brisel
