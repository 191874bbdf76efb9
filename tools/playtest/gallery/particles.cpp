/// Every particle preset, a moment after it starts.
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "playtest/gallery/gallery.h"
#include "render/caption.h"

namespace bedside {
namespace {

// Plays each particle preset alone in a fresh scene and pastes the captioned captures into one
// sheet.
constexpr int kTile = 240, kColumns = 6;

const GalleryPage kParticles("particles", [](Studio& studio) {
  App().Resize(Vec2(kTile));
  const std::vector<std::string> names = ParticlePresetNames();
  // Rounds the rows up: 13 names need (13 + 5) / 6 = 3.
  Picture sheet(kColumns * kTile, (names.size() + kColumns - 1) / kColumns * kTile, {255, 255, 255, 255});
  for (size_t i = 0; i < names.size(); ++i) {
    studio.Open([] {
      Camera& camera = AddGameCamera(Object::Create("Camera rig"));
      camera.field_of_view = 7;
      camera.background = Color::Hex(0x8FA6C8);
    });
    const bool goes_on = PlayParticles(names[i], {0, -0.5f, 0}).IsPlaying();
    // A preset still playing right after its start gets a full second; the others are caught
    // early.
    studio.Run(goes_on ? 1 : 0.25f);
    Picture tile = studio.Capture();
    WriteCaption(tile, names[i]);
    // Index 7 lands in column 1, row 1, at pixel (240, 240).
    sheet.Overlay(tile, i % kColumns * kTile, i / kColumns * kTile);
  }
  studio.Save(sheet, "particles");
});

}  // namespace
}  // namespace bedside
