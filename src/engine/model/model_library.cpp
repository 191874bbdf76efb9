/// Reads a model's description into a flat list of placed shapes. Triangles are made later, if at all.
#include "engine/model/model_library.h"

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/model/shapes.h"

namespace bedside {
namespace {

using Colors = std::map<std::string, Color, std::less<>>;

// Reads model descriptions in stages. Add only files the nodes by name; the first Find of a model
// runs a Reader, which merges it with its bases, resolves colours and bones, and flattens shapes,
// groups and used models into one list of pieces. BuildMesh, bound to that list, makes the
// triangles when the asset wants a mesh. Colours and bones are read before shapes, because the
// pieces refer to both.
constexpr int kMaxNesting = 16;
constexpr float kDefaultRound = 0.03f;
// ReadLine picks the kind from this list and handles "use" and "group" itself. Any other kind
// needs its own branch in ReadShape, whose last line takes what is left for a cylinder.
constexpr std::string_view kShapeKinds[] = {"box",  "sphere", "capsule", "cylinder", "cone", "torus", "disc",
                                            "quad", "lathe",  "extrude", "tube",     "use",  "group"};

/// One shape, placed and painted.
struct Piece {
  std::function<Mesh()> shape;
  Mat4 place{1};
  // Where the piece stands at blend weight 1. It must go through every outer transform that
  // `place` goes through, or the morph would lead to the wrong spot.
  Mat4 morphed_place{1};
  Color color{1, 1, 1, 1};
  uint8_t flags = 0;
  bool faceted = false;
  // A name rather than an index, since a piece can pass from a used model into one whose bones are
  // numbered differently.
  std::string bone;
};

Vec3 ReadSize(const ContentNode& node) { return node.IsList() ? node.As<Vec3>() : Vec3(node.As<float>()); }

Mat4 Translation(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 Turn(Vec3 degrees) { return glm::mat4_cast(Euler(degrees)); }

/// What `node` does not give is taken from `fallback`.
Mat4 ReadPlace(const ContentNode& node, const ContentNode& fallback) {
  const auto field = [&](std::string_view key) { return node.Has(key) ? node[key] : fallback[key]; };
  const Vec3 scale = field("scale") ? ReadSize(field("scale")) : Vec3(1);
  // Applied from the right: scale, then turn, then move. A morph that gives only "at" therefore
  // slides the shape and keeps its turn and size.
  return glm::scale(Translation(field("at").Or(Vec3(0))) * Turn(field("rot").Or(Vec3(0))), scale);
}

template <class Point>
std::vector<Point> ReadPoints(const ContentNode& node, size_t fewest) {
  auto points = node.As<std::vector<Point>>();
  if (points.size() < fewest) node.Fail("needs at least " + std::to_string(fewest) + " points");
  return points;
}

std::function<Mesh()> ReadShape(const ContentNode& node, std::string_view kind) {
  using namespace shapes;
  const ContentNode size = node[kind];
  const Sweep sweep{.sides = node["sides"].Or(0), .arc = node["arc"].Or(360.f)};
  // Small things get small edges, or they would turn into pebbles.
  const auto rounding = [&](float thickness) { return node["round"].Or(std::min(kDefaultRound, thickness / 4)); };
  if (kind == "box") {
    const Vec3 box = ReadSize(size);
    // std::bind stores copies, so the shape can be built long after this call. A box 0.08 thick
    // gets edges of 0.02; from 0.12 upwards they stay at 0.03.
    return std::bind(Box, box, rounding(std::min({box.x, box.y, box.z})));
  }
  if (kind == "sphere") return std::bind(Sphere, ReadSize(size), sweep, node["cut"].Or(Vec2(0, 180)));
  if (kind == "disc") return std::bind(Disc, size.As<float>(), sweep);
  if (kind == "cone") {
    const Vec3 cone = size.As<Vec3>();
    // The larger of x and y counts, so a cone with 0 for one of them still gets its rounding.
    return std::bind(Cone, cone.x, cone.y, cone.z, rounding(std::min(std::max(cone.x, cone.y), cone.z)), sweep);
  }
  if (kind == "lathe") return std::bind(Lathe, ReadPoints<Vec2>(size, 2), sweep);
  if (kind == "tube") return std::bind(Tube, ReadPoints<Vec3>(size, 2), node["radius"].As<float>(), sweep.sides);
  if (kind == "extrude") {
    const float depth = node["depth"].Or(0.f);
    return std::bind(Extrude, ReadPoints<Vec2>(size, 3), depth, rounding(depth));
  }
  const Vec2 pair = size.As<Vec2>();
  if (kind == "capsule") return std::bind(Capsule, pair.x, pair.y, sweep);
  if (kind == "torus") return std::bind(Torus, pair.x, pair.y, sweep);
  if (kind == "quad") return std::bind(Quad, pair);
  return std::bind(Cone, pair.x, pair.x, pair.y, rounding(std::min(pair.x, pair.y)), sweep);
}

// "hand_l" becomes "hand_r" and back. A name without such an ending is returned unchanged, which
// ReadBone uses to refuse a mirror.
std::string OtherSide(std::string bone) {
  if (bone.ends_with("_r")) {
    bone.back() = 'l';
  } else if (bone.ends_with("_l")) {
    bone.back() = 'r';
  }
  return bone;
}

Piece Moved(Piece piece, const Mat4& transform) {
  // Multiplying from the left applies the transform after the placement that the piece has
  // already.
  piece.place = transform * piece.place;
  piece.morphed_place = transform * piece.morphed_place;
  return piece;
}

void Repeat(const ContentNode& node, std::vector<Piece>& pieces) {
  node.CheckKeys({"count", "step", "turn", "about"});
  const Vec3 step = node["step"].Or(Vec3(0)), turn = node["turn"].Or(Vec3(0)), about = node["about"].Or(Vec3(0));
  const size_t originals = pieces.size();
  // The original counts as the first, so a count of 3 adds two copies and a count of 1 adds none.
  for (float copy = 1, count = node["count"].As<int>(); copy < count; ++copy) {
    // Each copy is derived from the original: it is turned about the point `about`, then shifted.
    // With a step of 0.5 the second copy lies 1.0 away.
    const Mat4 transform = Translation(about + step * copy) * Turn(turn * copy) * Translation(-about);
    // Bounded by the size before the loop, as the list grows meanwhile and copies must not be
    // copied again.
    for (size_t i = 0; i < originals; ++i) pieces.push_back(Moved(pieces[i], transform));
  }
}

void Mirror(const ContentNode& node, std::vector<Piece>& pieces) {
  for (const char axis : node.As<std::string>()) {
    if (axis < 'x' || axis > 'z') node.Fail("expected axes, such as x or xz");
    Mat4 flip(1);
    // This makes the determinant negative, which Mesh::Append notices and answers by reversing the
    // winding.
    flip[axis - 'x'][axis - 'x'] = -1;
    for (size_t i = 0, originals = pieces.size(); i < originals; ++i) {
      // Each axis doubles what the axes before it left, so "xz" makes four pieces out of one.
      pieces.push_back(Moved(pieces[i], flip));
      // Left and right lie across x, so only that axis hands the copy to the opposite bone.
      if (axis == 'x') pieces.back().bone = OtherSide(pieces[i].bone);
    }
  }
}

int BoneIndex(const std::vector<Bone>& bones, std::string_view name) {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

/// A bone that the base has already is moved, not added.
void ReadBone(const ContentNode& node, std::vector<Bone>& bones) {
  node.CheckKeys({"at", "rot", "parent", "hidden", "mirror"});
  const auto add = [&](const std::string& name, const std::string& parent, Vec3 pivot, Vec3 tilt) {
    int index = BoneIndex(bones, name);
    // A known bone keeps its index, so the parent indices of its children stay right.
    if (index < 0) index = static_cast<int>(bones.size()), bones.emplace_back();
    const int parent_index = BoneIndex(bones, parent);
    // Demanding a lower index for the parent keeps parents before children, as Model::Pose needs.
    // It also refuses a bone as its own parent, and any new entry for the root.
    if (parent_index < 0 || parent_index >= index) node.Fail("no bone \"" + parent + "\" before this one");
    bones[index] = {name, parent_index, pivot, node["hidden"].Or(false), Euler(tilt)};
  };
  const std::string parent = node["parent"].Or("root");
  const Vec3 pivot = node["at"].Or(Vec3(0)), tilt = node["rot"].Or(Vec3(0));
  add(node.Key(), parent, pivot, tilt);
  if (node["mirror"]) {
    if (node["mirror"].As<std::string>() != "x" || OtherSide(node.Key()) == node.Key()) {
      node.Fail("only a bone whose name ends in _r or _l can be mirrored, across x");
    }
    // A reflection across x keeps turns about x and reverses the others: a tilt of (10, 20, 30)
    // becomes (10, -20, -30). A parent with a side is swapped too, so it must have its mirrored
    // twin already.
    add(OtherSide(node.Key()), OtherSide(parent), pivot * Vec3(-1, 1, 1), tilt * Vec3(1, -1, -1));
  }
  // Model keeps its hidden bones as bits of a 32-bit number, so the count has to stay within that.
  if (bones.size() > kMaxBones) node.Fail("more than " + std::to_string(kMaxBones) + " bones");
}

/// A factor below 1 darkens; one above mixes in white.
Color Shaded(Color color, float factor) {
  // A value of 0.5 becomes 0.4 at factor 0.8 and 0.6 at factor 1.2; factor 2 gives white.
  const auto shade = [factor](float value) { return factor <= 1 ? value * factor : glm::mix(value, 1.f, factor - 1); };
  return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

std::optional<Color> ParseColor(std::string_view text, const Colors& own, const Colors& palette) {
  const char* const end = text.data() + text.size();
  // Splitting at the last star lets factors chain: "red*.8*.5" is "red*.8" shaded by .5.
  if (const size_t star = text.rfind('*'); star != text.npos) {
    float factor = 1;
    const auto color = ParseColor(text.substr(0, star), own, palette);
    if (!color || std::from_chars(text.data() + star + 1, end, factor).ptr != end) return std::nullopt;
    return Shaded(*color, factor);
  }
  if (unsigned rgb = 0; text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], end, rgb, 16).ptr == end) {
    return Color{(rgb >> 16) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
  }
  // The model's own colours come first, so they can replace one of the palette under the same
  // name.
  for (const Colors* colors : {&own, &palette}) {
    if (const auto found = colors->find(text); found != colors->end()) return found->second;
  }
  return std::nullopt;
}

Mesh BuildMesh(const std::vector<Piece>& pieces, const std::vector<Bone>& bones) {
  // If no piece asks for the tint, the whole model takes it; a single tinted piece limits it to
  // those that ask.
  const bool tint_all = std::ranges::none_of(pieces, [](const Piece& piece) { return piece.flags & kVertexTinted; });
  Mesh mesh;
  for (const Piece& piece : pieces) {
    const glm::mat3 place(piece.place);
    // The columns' lengths are the scales along the shape's axes however it is turned, so a scale
    // of (1, 3, 2) passes 3.
    const shapes::DrawnAt drawn(std::max({glm::length(place[0]), glm::length(place[1]), glm::length(place[2])}),
                                piece.faceted);
    Mesh shape = piece.shape();
    shape.Paint(piece.color);
    const size_t first = mesh.vertices.size();
    mesh.Append(shape, piece.place);
    for (size_t i = 0; i < shape.vertices.size(); ++i) {
      Vertex& vertex = mesh.vertices[first + i];
      // The difference of the two placements, applied to the unplaced vertex, is its path in model
      // space: from height 1 to height 3 gives (0, 2, 0). This replaces the morph that Append
      // carried over.
      vertex.morph = Vec3((piece.morphed_place - piece.place) * Vec4(shape.vertices[i].position, 1));
      // A name that this skeleton lacks falls back to bone 0, the root.
      vertex.bone = static_cast<uint8_t>(std::max(BoneIndex(bones, piece.bone), 0));
      vertex.flags = piece.flags | (tint_all ? kVertexTinted : 0);
    }
  }
  return mesh;
}

}  // namespace

/// Reads one model, with its bases and the models it uses.
class ModelLibrary::Reader {
 public:
  std::vector<Bone> bones{{.name = "root"}};
  std::vector<Piece> pieces;
  float shadow = 0;

  /// `colors` replace the model's own.
  Reader(const ModelLibrary& library, const ContentNode& model, Colors colors = {}, int depth = 0)
      : library_(library), colors_(std::move(colors)), depth_(depth) {
    std::vector<ContentNode> lineage;
    TraceLineage(model, lineage, 0);
    ReadColors(lineage);
    for (const ContentNode& node : lineage) {
      node.CheckKeys({"base", "shadow", "colors", "bones", "on", "shapes", "scale"});
      shadow = node["shadow"].Or(shadow);
      for (const ContentNode& bone : node["bones"].Members()) ReadBone(bone, bones);
    }
    // A second pass, because an heir can move a bone on which its base's shapes are mounted; they
    // must use the final position.
    for (const ContentNode& node : lineage) {
      const Bone& mount = BoneNamed(node["on"]);
      for (Piece& piece : ReadLines(node["shapes"])) {
        // Only pieces left on the root pass to the mount. One that names another bone keeps it,
        // although it is placed in the mount's space as well.
        if (piece.bone == "root") piece.bone = mount.name;
        pieces.push_back(Moved(std::move(piece), mount.Frame()));
      }
    }
    // Last, so that what is mounted on a bone is placed as it is in the unscaled model, and bones still turn about
    // what they carry.
    for (const ContentNode& node : lineage) {
      if (!node["scale"]) continue;
      const Vec3 by = ReadSize(node["scale"]);
      if (glm::any(glm::lessThanEqual(by, Vec3(0)))) node["scale"].Fail("expected a scale above 0 on every axis");
      // Scales multiply along the lineage, so a base with 2 and an heir with 1.5 give 3. The
      // shadow's radius, in contrast, is replaced by an heir's own.
      for (Piece& piece : pieces) piece = Moved(std::move(piece), glm::scale(Mat4(1), by));
      for (Bone& bone : bones) bone.pivot *= by;
      // Height does not widen the shadow: a scale of (1, 2, 1.5) makes it 1.5 times as large.
      shadow *= std::max(by.x, by.z);
    }
  }

 private:
  const ContentNode& Referenced(const ContentNode& name, int depth) const {
    const auto found = library_.entries_.find(name.As<std::string>());
    if (found == library_.entries_.end()) name.Fail("no model \"" + name.As<std::string>() + "\"");
    // A ring of references would never end, so depth is what stops it; an honest chain deeper than
    // the limit is refused too.
    if (depth > kMaxNesting) name.Fail("the model is made of itself");
    return found->second.node;
  }

  /// Lists the model after its bases, each of them once.
  void TraceLineage(const ContentNode& model, std::vector<ContentNode>& lineage, int depth) const {
    if (std::ranges::count(lineage, model.Key(), &ContentNode::Key) > 0) return;
    const ContentNode bases = model["base"];
    for (const ContentNode& base : bases.IsScalar() ? std::vector{bases} : bases.Items()) {
      TraceLineage(Referenced(base, depth), lineage, depth + 1);
    }
    // Added after its bases, so later entries override earlier ones. For the same reason the check
    // at the top cannot see a ring, which is left to the depth limit.
    lineage.push_back(model);
  }

  /// The root, if `name` is absent.
  const Bone& BoneNamed(const ContentNode& name) const {
    const int index = BoneIndex(bones, name.Or("root"));
    if (index < 0) name.Fail("no bone \"" + name.As<std::string>() + "\"");
    return bones[index];
  }

  Color ReadColor(const ContentNode& node) const {
    const auto color = ParseColor(node.As<std::string>(), colors_, library_.palette_);
    if (!color) node.Fail("no colour \"" + node.As<std::string>() + "\"");
    return *color;
  }

  /// In the order of their first mention, each with its last value, so that `cuff: sleeve*.8` follows a new sleeve.
  void ReadColors(const std::vector<ContentNode>& lineage) {
    for (const ContentNode& node : lineage) {
      for (ContentNode color : node["colors"].Members()) {
        // Skips colours settled by an earlier mention and those handed in by a using model, which
        // therefore win.
        if (colors_.contains(color.Key())) continue;
        for (const ContentNode& heir : lineage) {
          if (const ContentNode newer = heir["colors"][color.Key()]) color = newer;
        }
        // Sees only colours settled so far, then the palette, so a colour must be mentioned after
        // the own colour it is derived from.
        colors_.emplace(color.Key(), ReadColor(color));
      }
    }
  }

  std::vector<Piece> ReadUse(const ContentNode& node) const {
    Colors colors;
    // Resolved with the using model's colours, before the used model's reader starts.
    for (const ContentNode& color : node["colors"].Members()) colors[color.Key()] = ReadColor(color);
    // Only the pieces are taken, with the used model's scale already in them; its bones and shadow
    // are left behind.
    return Reader(library_, Referenced(node["use"], depth_), std::move(colors), depth_ + 1).pieces;
  }

  std::vector<Piece> ReadLines(const ContentNode& list) const {
    std::vector<Piece> all;
    for (const ContentNode& line : list.Items()) std::ranges::move(ReadLine(line), std::back_inserter(all));
    return all;
  }

  std::vector<Piece> ReadLine(const ContentNode& node) const {
    node.CheckKeys({"at",   "rot",    "scale",  "color", "colors", "alpha", "glow",   "tint",  "liquid", "morph",
                    "bone", "mirror", "repeat", "round", "cut",    "depth", "radius", "sides", "arc",    "faceted"},
                   kShapeKinds);
    const auto is_given = [&](std::string_view kind) { return node.Has(kind); };
    if (std::ranges::count_if(kShapeKinds, is_given) != 1) node.Fail("expected exactly one shape, such as box or use");
    const std::string_view kind = *std::ranges::find_if(kShapeKinds, is_given);
    const std::string& bone = BoneNamed(node["bone"]).name;
    node["morph"].CheckKeys({"at", "rot", "scale"});

    std::vector<Piece> line(1);
    if (kind == "use") {
      line = ReadUse(node);
    } else if (kind == "group") {
      line = ReadLines(node["group"]);
    } else {
      line[0].shape = ReadShape(node, kind);
      if (node["faceted"].Or(false)) {
        line[0].shape = [smooth = line[0].shape] { return shapes::Faceted(smooth()); };
        line[0].faceted = true;
      }
      line[0].color = library_.FindColor("white").value_or(line[0].color);
    }
    const Mat4 place = ReadPlace(node, node), morphed_place = ReadPlace(node["morph"], node);
    const uint8_t flags = (node["tint"].Or(false) ? kVertexTinted : 0) | (node["glow"].Or(false) ? kVertexGlow : 0) |
                          (node["liquid"].Or(false) ? kVertexLiquid : 0);
    for (Piece& piece : line) {
      piece.place = place * piece.place;
      piece.morphed_place = morphed_place * piece.morphed_place;
      // Flags add up, so a glowing group makes all its pieces glow and a piece inside cannot opt
      // out.
      piece.flags |= flags;
      // A colour on a use or group repaints every piece in it. Alpha multiplies instead: without a
      // new colour, 0.5 around a piece of 0.5 gives 0.25.
      if (node["color"]) piece.color = ReadColor(node["color"]);
      piece.color.a *= node["alpha"].Or(1.f);
      // A piece from a used model keeps its bone if this model has one of that name; an unknown
      // bone or the root gives way to the line's.
      if (BoneIndex(bones, piece.bone) <= 0) piece.bone = bone;
    }
    // Repeating comes first, so the mirror reflects the whole row.
    if (node["repeat"]) Repeat(node["repeat"], line);
    if (node["mirror"]) Mirror(node["mirror"], line);
    return line;
  }

  const ModelLibrary& library_;
  Colors colors_;
  int depth_;
};

void ModelLibrary::Add(const ContentNode& file, const std::string& path) {
  for (const ContentNode& node : file.Members()) {
    if (node.Key() == "palette") {
      for (const ContentNode& color : node.Members()) {
        if (!palette_.emplace(color.Key(), color.As<Color>()).second) color.Fail("the palette has this colour already");
      }
    } else if (const auto [entry, added] = entries_.emplace(node.Key(), Entry{node, path, nullptr}); !added) {
      node.Fail("there is a model of this name at " + entry->second.node.Where());
    }
  }
}

ModelHandle ModelLibrary::Find(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return nullptr;
  // Guards the making of assets, so two threads never read the same model twice. The search above
  // is outside it, so every file must be added before threads share the library.
  const std::lock_guard lock(mutex_);
  Entry& entry = found->second;
  if (!entry.asset) {
    Reader reader(*this, entry.node);
    // The pieces are moved, as nothing needs them afterwards; the bones are copied, because the
    // asset takes them too.
    auto build = std::bind(BuildMesh, std::move(reader.pieces), reader.bones);
    entry.asset = std::make_shared<ModelAsset>(found->first, reader.bones, std::move(build), reader.shadow);
  }
  return entry.asset;
}

std::vector<std::string> ModelLibrary::Names(std::string_view folder) const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) {
    if (entry.path.starts_with(folder) && !name.starts_with("_")) names.push_back(name);
  }
  return names;
}

std::optional<Color> ModelLibrary::FindColor(std::string_view text) const { return ParseColor(text, {}, palette_); }

}  // namespace bedside
