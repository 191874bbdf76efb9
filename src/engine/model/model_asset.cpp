/// Model assets, and the game's own library of them.
#include "engine/model/model_asset.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "engine/core/content_path.h"
#include "engine/model/model_library.h"
#include "engine/model/shapes.h"

namespace bedside {
namespace {

std::atomic<uint64_t> next_id = 1;
/// Of the sides that keep a curve within about 6 mm of round. At the game camera's distance a 540 px screen shows a
/// pixel for about 18 mm, so the gap of about 12 mm that this leaves is less than a pixel.
constexpr float kDrawnSideShare = 0.7f;

ModelLibrary& Shipped() {
  static const auto library = [] {
    auto models = std::make_unique<ModelLibrary>();
    const std::filesystem::path folder = ContentPath("models");
    for (const auto& file : YamlFilesUnder(folder)) {
      models->Add(ContentNode::Load(file), file.lexically_relative(folder).generic_string());
    }
    return models;
  }();
  return *library;
}

}  // namespace

ModelAsset::ModelAsset(std::string name, std::vector<Bone> bones, std::function<Mesh()> build, float contact_shadow)
    : name_(std::move(name)),
      id_(next_id++),
      bones_(std::move(bones)),
      build_(std::move(build)),
      contact_shadow_(contact_shadow) {}

int ModelAsset::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(bones_, name, &Bone::name);
  return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

bool ModelAsset::is_person() const { return FindBone("face") >= 0; }

const Mesh& ModelAsset::mesh() const {
  std::call_once(built_, [this] {
    mesh_ = build_();
    mesh_.Finish();
  });
  return mesh_;
}

const Mesh& ModelAsset::drawn_mesh() const {
  std::call_once(drawn_built_, [this] {
    const shapes::FewerSides fewer(kDrawnSideShare);
    std::optional<shapes::SeenMoving> moving;
    if (is_person()) moving.emplace();
    drawn_mesh_ = build_();
    drawn_mesh_.Finish();
  });
  return drawn_mesh_;
}

ModelHandle FindModel(std::string_view name) {
  ModelHandle model = Shipped().Find(name);
  if (!model) throw ContentError("content/models has no model \"" + std::string(name) + "\"");
  return model;
}

bool HasModel(std::string_view name) { return Shipped().Has(name); }

std::vector<std::string> ModelNames(std::string_view folder) { return Shipped().Names(folder); }

Color PaletteColor(std::string_view name) {
  const auto color = Shipped().FindColor(name);
  if (!color) throw ContentError("the palette has no colour \"" + std::string(name) + "\"");
  return *color;
}

ModelHandle MakeModel(std::string name, std::function<Mesh()> build) {
  return std::make_shared<ModelAsset>(std::move(name), std::vector<Bone>{{.name = "root"}}, std::move(build));
}

}  // namespace bedside
