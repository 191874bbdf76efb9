/*
 * Reads the particle presets from their content file and hands them out by name. The file is
 * loaded on the first request and kept from then on, so references to presets stay valid. Presets
 * are read in file order, and each may build on one that stands before it.
 */
#include "engine/graphics/particle_settings.h"

#include <map>

#include "engine/core/content_path.h"
#include "engine/data/content.h"
#include "engine/model/model_asset.h"

namespace bedside {
namespace {

constexpr const char* kFile = "tables/particles.yaml";

using Presets = std::map<std::string, ParticleSettings, std::less<>>;

void ReadRange(const ContentNode& node, Vec2& range) {
  // A single number sets both ends: 0.2 becomes the range 0.2 to 0.2. Without a node the range
  // stays as it was.
  if (node) range = node.IsList() ? node.As<Vec2>() : Vec2(node.As<float>());
}

template <class T>
void Read(const ContentNode& node, T& value) {
  // The present value is the fallback, so a key left out keeps what the base or the default gave.
  value = node.Or(value);
}

ParticleSettings ReadPreset(const ContentNode& node, const Presets& earlier) {
  node.CheckKeys({"base", "shape", "icon", "model", "colors", "burst", "rate", "duration", "lifetime", "size", "speed",
                  "spread", "radius", "gravity", "drag", "spin", "end_size", "fade", "flat"});
  ParticleSettings preset;
  if (const ContentNode base = node["base"]) {
    const auto found = earlier.find(base.As<std::string>());
    if (found == earlier.end()) base.Fail("no earlier preset has this name");
    // Copies the whole base, so this must come before the other keys are read over it.
    preset = found->second;
  }
  if (node["shape"]) preset.shape = static_cast<Shape>(node["shape"].AsIndex(kShapeNames));
  // A list of colours replaces the inherited one instead of adding to it.
  if (node["colors"]) preset.colors.clear();
  for (const ContentNode& color : node["colors"].Items()) {
    try {
      preset.colors.push_back(PaletteColor(color.As<std::string>()));
    } catch (const std::exception&) {
      // Fails at the colour's own node, so the error points at the entry.
      color.Fail("no such colour");
    }
  }
  if (preset.colors.empty()) node["colors"].Fail("needs at least one colour");
  Read(node["icon"], preset.icon);
  Read(node["model"], preset.model);
  Read(node["burst"], preset.burst);
  Read(node["rate"], preset.rate);
  Read(node["duration"], preset.duration);
  ReadRange(node["lifetime"], preset.lifetime);
  ReadRange(node["size"], preset.size);
  ReadRange(node["speed"], preset.speed);
  ReadRange(node["spread"], preset.spread);
  Read(node["radius"], preset.radius);
  Read(node["gravity"], preset.gravity);
  Read(node["drag"], preset.drag);
  Read(node["spin"], preset.spin);
  Read(node["end_size"], preset.end_size);
  Read(node["fade"], preset.fade);
  Read(node["flat"], preset.flat);
  return preset;
}

const Presets& AllPresets() {
  static const Presets presets = [] {
    Presets read;
    for (const ContentNode& node : ContentNode::Load(ContentPath(kFile)).Members()) {
      // The right side is evaluated first, so a preset is not yet in the map while it is read and
      // cannot be its own base.
      read[node.Key()] = ReadPreset(node, read);
    }
    return read;
  }();
  return presets;
}

}  // namespace

const ParticleSettings& ParticlePreset(std::string_view name) {
  const auto found = AllPresets().find(name);
  if (found == AllPresets().end()) throw ContentError(std::string(kFile) + ": no preset \"" + std::string(name) + "\"");
  return found->second;
}

// In the map's sorted order, not the file's.
std::vector<std::string> ParticlePresetNames() {
  std::vector<std::string> names;
  for (const auto& [name, preset] : AllPresets()) names.push_back(name);
  return names;
}

}  // namespace bedside
