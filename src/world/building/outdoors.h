/// What lies around the hospital. The layers may overlap: pavement covers road, road covers lawn, and floors cover all.
#pragma once

#include "world/building/scenery.h"

namespace bedside {

Model& AddLawn(Object& parent, const Plot& plot);
Model& AddPavement(Object& parent, const Plot& plot);
/// Runs along the plot's longer side, with a dashed line down its middle.
Model& AddRoad(Object& parent, const Plot& plot);
/// White stripes on a road, to be walked along the plot's longer side.
Model& AddCrossing(Object& parent, const Plot& plot);
/// Scatters trees, bushes and flowers over the plot, the same ones every time.
void AddGreenery(Object& parent, const Plot& plot);

}  // namespace bedside
