/*
 * Each late frame adds a point if the object has moved far enough, then drops expired ones.
 */
#include "engine/graphics/trail.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace bedside {

void Trail::OnLateFrame() {
  const Vec3 position = object().Position();
  // A width of 0.2 spaces points over 0.05 apart.
  if (points_.empty() || Distance(points_.back().position, position) > width / 4) {
    points_.push_back({position, Time::Now()});
  }
  while (!points_.empty() && Time::Now() - points_.front().time >= time) points_.pop_front();
}

void Trail::OnDisable() {
  Drawable::OnDisable();
  Clear();
}

}  // namespace bedside
