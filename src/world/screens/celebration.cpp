/*
 * Builds the shared trimmings of reward screens out of plain plates, texts and buttons, sized from
 * the placement they are given.
 */
#include "world/screens/celebration.h"

#include "engine/graphics/particle_emitter.h"
#include "game/economy/press_me.h"

namespace bedside::ui {

Widget& AddRays(Parent parent, const Placement& placement, Color color, int count) {
  Widget& rays = Add(parent, "Rays", placement);
  const float radius = rays.size().y / 2;
  for (int i = 0; i < count; ++i) {
    // Long and short spokes alternate, so an even count looks regular all the way round. With a
    // radius of 125 the long ones reach 47.5 + 77.5 = 125 and the short ones 105.
    const Vec2 size = radius * (i % 2 == 0 ? Vec2(0.17f, 0.62f) : Vec2(0.1f, 0.46f));
    // Without a size of its own, the spoke is a pivot in the middle; turning it swings its plate
    // round the centre.
    Widget& spoke = Add(rays, "Spoke", Sized(0, 0));
    spoke.object().SetLocalRotation(Euler(0, 0, 360.f * static_cast<float>(i) / static_cast<float>(count)));
    AddPlate(spoke, Bottom({0, radius * 0.38f}, size), color, kRound);
  }
  return rays;
}

Widget& AddGlow(Parent parent, const Placement& placement, Color color) {
  constexpr int kRings = 8;
  Widget& glow = Add(parent, "Glow", placement);
  for (int ring = 0; ring < kRings; ++ring) {
    // Each disc is smaller than the last, the eighth by about 22% of the height on each side, and
    // has an eighth of the alpha. They overlap most in the middle, so the glow fades outwards.
    const float inset = glow.size().y * 0.25f * static_cast<float>(ring) / kRings;
    AddPlate(glow, Fill(inset), color.WithAlpha(color.a / kRings), kRound);
  }
  return glow;
}

Text& AddRibbon(Parent parent, const Placement& placement, std::string text, Color color) {
  Image& ribbon = AddPlate(parent, placement, color);
  ribbon.shape = {.radius = 24, .outline = 3, .lip = 7, .shadow = 4, .shading = 0.16f, .glossy = true};
  return AddText(ribbon, Fill(16, 4, 16, 11), std::move(text), kTitle);
}

ParticleEmitter& AddBurst(Parent parent, std::string_view preset) {
  ParticleEmitter& emitter = parent.object.AddChild("Burst").Add<ParticleEmitter>(preset);
  emitter.space = ParticleEmitter::Space::Ui;
  return emitter;
}

// The placement goes to the holder and the button just fills it. The animation sits on the
// button's own object, apart from whatever is done to the holder.
WatchButton AddWatchButton(Parent parent, const Placement& placement, const std::string& caption) {
  Widget& holder = Add(parent, "Watch holder", placement);
  Button& button = AddButton(holder, "Watch", Fill(), kVideoTag + " " + caption, kBlue);
  return {&holder.object(), &button, &button.object().Add<PressMeAnimationAD>()};
}

}  // namespace bedside::ui
