/*
 * Groups still models by layer and place into strips, bakes each strip into one mesh in world
 * coordinates, and picks the index ranges that the shadow and opaque passes draw. A frame runs
 * Clear, then Add for the scenery, then Upload, then the draw calls. Add only files pieces and
 * sums their signatures; Upload compares those with what was last merged, calls Merge where they
 * differ, and sets the two ranges that Draw reads. Merged pieces stay sorted by x, so neighbours
 * in view share one contiguous range; otherwise Gather copies the wanted indices into spare room
 * behind the merged ones.
 */
#include "render/scenery_batch.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace bedside {
namespace {

constexpr float kStripWidth = 32;
constexpr float kStripDepth = 4;
constexpr float kDownward = -0.75f;  // A camera that looks down never sees a face whose normal is below this.
/// Radians. A merge leaves out the faces that a camera turned this much further still could not see, so that it
/// serves while the camera glides.
constexpr float kConeSlack = 0.1f;
// Of the distance to the eye: a face about this near to edge-on is kept, whichever way rounding turns it.
constexpr float kEdgeOn = 1e-4f;

// The order counts: the layer is the first part of a strip's key, and the map is walked in key
// order when drawing.
enum Layer { kFurniture, kBuilding, kGround };

// Ground is whatever has its top below zero. Of the rest, a piece more than 6 units deep in z is a
// building; one exactly 6 deep is still furniture.
Layer LayerOf(const Bounds& bounds) {
  if (bounds.max.y < 0) return kGround;
  return bounds.max.z - bounds.min.z > 1.5f * kStripDepth ? kBuilding : kFurniture;
}

// Hashes the raw bytes, so use it only on types without padding, whose stray bytes could make
// equal values differ.
template <class T>
size_t HashBytes(const T& value) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

// The bounds are not hashed, so a change in them alone does not cause a merge. Anything else that
// comes to shape the merged result must be added here, or strips will go stale.
size_t SignatureOf(const SceneryBatch::Piece& piece) {
  return HashBytes(
      std::array<uint64_t, 4>{piece.asset->id(), HashBytes(piece.matrix), HashBytes(piece.tint), piece.casts_shadow});
}

void AppendVertices(const SceneryBatch::Piece& piece, std::vector<Vertex>& vertices) {
  // The inverse transpose keeps normals perpendicular to their surfaces when the matrix scales
  // unevenly.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(piece.matrix)));
  for (Vertex vertex : piece.asset->drawn_mesh().vertices) {
    vertex.position = Vec3(piece.matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(turn * vertex.normal);
    if (vertex.flags & kVertexTinted) {
      // A tint may brighten, so the product is capped: 200 times 1.5 gives 255, not 300. The
      // fourth channel is left alone.
      for (int c = 0; c < 3; ++c) vertex.color[c] = std::min(255.0f, vertex.color[c] * piece.tint[c]);
    }
    vertices.push_back(vertex);
  }
}

/// The faces that the opaque pass would cull from every look within `cone`. Which winding faces outwards is read from
/// the normals of the whole strip, as the models are built; each face is then judged by its winding alone, as the
/// culling judges it.
std::vector<bool> TurnedAway(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                             const SceneryBatch::ViewCone& cone) {
  std::vector<bool> away(indices.size() / 3, false);
  // Left unnormalised: its length is twice the triangle's area, so large faces weigh more in the
  // vote below.
  const auto winding = [&](size_t i) {
    const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position;
    return glm::cross(b - a, vertices[indices[i + 2]].position - a);
  };
  double agreement = 0, total = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 normals =
        vertices[indices[i]].normal + vertices[indices[i + 1]].normal + vertices[indices[i + 2]].normal;
    const Vec3 face = winding(i);
    agreement += glm::dot(face, normals);
    total += glm::length(face) * glm::length(normals);
  }
  // Unless nearly every face agrees on it, nothing is left out.
  constexpr double kClearMajority = 0.8;
  // An empty strip, or one of degenerate faces, has a total of zero and ends here.
  if (total <= 0 || std::abs(agreement) < kClearMajority * total) return away;
  const float outwards = agreement > 0 ? 1.f : -1.f;
  // A face is hidden from the whole cone if its normal lies within a right angle less the half
  // angle of `forward`, which makes their dot product exceed the sine of the half angle. For 0.5
  // radians that is about 0.48.
  const float least = std::sin(std::min(cone.half_angle, kPi / 2));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 face = winding(i) * outwards;
    const float length = glm::length(face);
    away[i / 3] = length > 0 && glm::dot(face / length, cone.forward) > least;
  }
  return away;
}

/// Whether the device culls the triangle at these corners when `eye` looks at it along a direction: its winding turns
/// away from the eye, by more than a rounding could tip it over.
bool TurnedFrom(const std::vector<Vertex>& vertices, uint32_t base, const uint32_t* corners, Vec3 eye) {
  const Vec3 a = vertices[base + corners[0]].position, b = vertices[base + corners[1]].position;
  const Vec3 winding = glm::cross(b - a, vertices[base + corners[2]].position - a);
  return glm::dot(winding, eye) < -kEdgeOn * glm::length(winding) * glm::length(eye);
}

// Takes unit vectors. Rounding can push their dot product just past 1, where the arc cosine would
// be NaN, hence the clamp.
float AngleBetween(Vec3 a, Vec3 b) { return std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)); }

}  // namespace

// Each ray runs from the near to the far plane at one point of the screen, so this serves both
// projections: in an orthographic one the rays are parallel and the half angle is about zero.
SceneryBatch::ViewCone SceneryBatch::ViewCone::Of(const Mat4& view_projection) {
  const Mat4 to_world = glm::inverse(view_projection);
  const auto ray = [&](float x, float y) {
    const Vec4 near = to_world * Vec4(x, y, -1, 1), far = to_world * Vec4(x, y, 1, 1);
    return glm::normalize(Vec3(far) / far.w - Vec3(near) / near.w);
  };
  ViewCone cone{ray(0, 0), 0};
  for (const float x : {-1.f, 1.f}) {
    for (const float y : {-1.f, 1.f})
      cone.half_angle = std::max(cone.half_angle, AngleBetween(ray(x, y), cone.forward));
  }
  return cone;
}

void SceneryBatch::Clear() {
  // Must come before the loop, which empties every strip. Only strips that got no piece since the
  // previous Clear go; the others keep their mesh, so unchanged scenery need not be merged again.
  std::erase_if(strips_, [](const auto& entry) { return entry.second.pieces.empty(); });
  for (auto& [key, strip] : strips_) {
    strip.pieces.clear();
    strip.signature = 0;
  }
}

void SceneryBatch::Add(const Piece& piece) {
  const Layer layer = LayerOf(piece.bounds);
  const Vec3 centre = piece.bounds.Centre();
  const float depth = layer == kFurniture ? kStripDepth : 4 * kStripDepth;
  // Rows are 4 units deep for furniture and 16 for the rest. Columns are centred on multiples of
  // 32: a centre at x 15 falls in column 0, one at 20 in column 1.
  Strip& strip = strips_[Key(layer, std::floor(centre.z / depth), std::round(centre.x / kStripWidth))];
  strip.pieces.push_back(piece);
  // A sum does not depend on the order of the calls, and two equal pieces do not cancel out as
  // they would with an exclusive or.
  strip.signature += SignatureOf(piece);
}

// Rebuilds a strip from its pieces. The index buffer ends up as the opaque faces of all pieces,
// then their shadow faces, both in the same west to east order and sharing one set of vertices.
void SceneryBatch::Merge(Strip& strip, const ViewCone& cone, std::optional<Vec3> casting_eye) {
  std::ranges::sort(strip.pieces, {}, [](const Piece& piece) { return piece.bounds.Centre().x; });
  std::vector<Vertex> vertices;
  std::vector<uint32_t> facing, shadow_indices;
  std::map<const ModelAsset*, std::vector<uint32_t>> coarse;
  strip.merged.clear();
  for (const Piece& piece : strip.pieces) {
    const Mesh& mesh = piece.asset->drawn_mesh();
    // A mesh counts its indices from its own first vertex; adding this moves them to where its
    // vertices land in the strip.
    const uint32_t base = vertices.size();
    const size_t opaque_begin = facing.size(), shadow_begin = shadow_indices.size();
    AppendVertices(piece, vertices);
    const auto faces_down = [&](uint32_t index) { return vertices[base + index].normal.y < kDownward; };
    for (size_t i = 0; i < mesh.opaque_index_count; i += 3) {
      const std::span corners(&mesh.indices[i], 3);
      // All three corners must point down; a face with one corner at -0.7 stays.
      if (std::ranges::all_of(corners, faces_down)) continue;
      for (const uint32_t index : corners) facing.push_back(base + index);
    }
    if (piece.casts_shadow) {
      // Worked out once per asset in a merge, however many pieces share it.
      if (!coarse.contains(piece.asset)) coarse[piece.asset] = CoarseIndices(mesh);
      const std::vector<uint32_t>& corners = coarse[piece.asset];
      for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (casting_eye && TurnedFrom(vertices, base, &corners[i], *casting_eye)) continue;
        for (int corner = 0; corner < 3; ++corner) shadow_indices.push_back(base + corners[i + corner]);
      }
    }
    // These ranges are provisional: they count within `facing` and `shadow_indices`, and are
    // rewritten once both are joined.
    strip.merged.push_back({piece.bounds, {opaque_begin, facing.size()}, {shadow_begin, shadow_indices.size()}});
  }
  // What the camera could only see from behind is culled anyway: it need not be sent at all.
  const std::vector<bool> away = TurnedAway(vertices, facing, cone);
  std::vector<uint32_t> indices;
  indices.reserve(facing.size() + shadow_indices.size());
  // Closes the gaps that dropped faces leave. Ranges hold whole triangles, so `i / 3` is the
  // face's number: a piece at 0 to 6 that loses its second face ends up at 0 to 3.
  for (MergedPiece& piece : strip.merged) {
    const size_t begin = indices.size();
    for (size_t i = piece.opaque.begin; i < piece.opaque.end; i += 3) {
      if (!away[i / 3]) indices.insert(indices.end(), &facing[i], &facing[i] + 3);
    }
    piece.opaque = {begin, indices.size()};
  }
  // Needs a loop of its own, since the shadows start only where the last opaque face ends. With
  // 300 opaque indices, a shadow range of 12 to 24 becomes 312 to 324.
  for (MergedPiece& piece : strip.merged) {
    piece.shadow = {piece.shadow.begin + indices.size(), piece.shadow.end + indices.size()};
  }
  indices.insert(indices.end(), shadow_indices.begin(), shadow_indices.end());
  strip.indices = std::move(indices);
  std::vector<uint32_t> room = strip.indices;
  // Gather takes each merged index at most once, so as much room again is always enough.
  room.resize(2 * strip.indices.size());
  strip.mesh.emplace(vertices, room);
  strip.positions.resize(vertices.size());
  std::ranges::transform(vertices, strip.positions.begin(), &Vertex::position);
  // The new mesh has only zeros in its spare half. Were the old record kept, Gather could find its
  // result unchanged and skip a write that is needed.
  strip.gathered.clear();
  strip.merged_signature = strip.signature;
  strip.merged_for = {cone.forward, cone.half_angle + kConeSlack};
  strip.merged_casting_eye = casting_eye;
}

void SceneryBatch::Upload(const Frustum& view, const ViewCone& cone, std::optional<Vec3> casting_eye,
                          std::optional<Vec4> eye) {
  const auto in_view = [&](const auto& piece) { return view.Touches(piece.bounds); };
  for (auto& [key, strip] : strips_) {
    // Strips skipped below keep these empty ranges, so nothing of an earlier frame is drawn. A
    // changed strip out of view keeps its differing signature, and is merged when it comes into
    // view.
    strip.opaque_in_view = strip.shadow_in_view = {};
    if (std::ranges::none_of(strip.pieces, in_view)) continue;
    const bool cone_holds =
        AngleBetween(cone.forward, strip.merged_for.forward) + cone.half_angle <= strip.merged_for.half_angle;
    if (strip.signature != strip.merged_signature || !strip.mesh || !cone_holds ||
        strip.merged_casting_eye != casting_eye) {
      Merge(strip, cone, casting_eye);
    }
    // Asked of the merged pieces, not of `pieces`: those are in the order of this frame's calls,
    // while the index ranges follow the sorted order.
    std::vector<bool> seen(strip.merged.size());
    std::transform(strip.merged.begin(), strip.merged.end(), seen.begin(), in_view);
    const auto first = std::ranges::find(seen, true);
    if (first == seen.end()) continue;
    // One past the last piece in view. For 0, 1, 1, 0 the run is pieces 1 and 2, drawn as it lies;
    // 0, 1, 0, 1 has a gap and must be gathered.
    const auto last = std::find(seen.rbegin(), seen.rend(), true).base();
    if (eye || std::find(first, last, false) != last) {
      Gather(strip, seen, eye, view);
      continue;
    }
    const MergedPiece &west = strip.merged[first - seen.begin()], &east = strip.merged[last - seen.begin() - 1];
    strip.opaque_in_view = {west.opaque.begin, east.opaque.end};
    strip.shadow_in_view = {west.shadow.begin, east.shadow.end};
  }
}

void SceneryBatch::Gather(Strip& strip, const std::vector<bool>& in_view, const std::optional<Vec4>& eye,
                          const Frustum& view) {
  const size_t start = strip.indices.size();
  std::vector<uint8_t> beyond(strip.positions.size());
  std::ranges::transform(strip.positions, beyond.begin(), [&](Vec3 point) { return view.Beyond(point); });
  const auto shows = [&](const uint32_t* corners) {
    // A bit left over means that all three corners are beyond the same side. Corners beyond
    // different sides may still span the view, so such a face is kept.
    return (beyond[corners[0]] & beyond[corners[1]] & beyond[corners[2]]) == 0;
  };
  // The device culls a face just when the eye is behind its plane, as its winding in the world tells.
  const auto faces_eye = [&](const uint32_t* corners) {
    const Vec3 a = strip.positions[corners[0]];
    const Vec3 normal = glm::cross(strip.positions[corners[1]] - a, strip.positions[corners[2]] - a);
    // For a point (w 1) this is the way from the corner to the eye; for a direction (w 0) the
    // corner drops out.
    const Vec3 towards = Vec3(*eye) - a * eye->w;
    return glm::dot(normal, towards) > -kEdgeOn * glm::length(normal) * glm::length(towards);
  };
  std::vector<uint32_t> gathered;
  gathered.reserve(strip.gathered.size());
  // One pass after the other, so that each ends up as a single range.
  for (IndexRange MergedPiece::*pass : {&MergedPiece::opaque, &MergedPiece::shadow}) {
    const size_t begin = gathered.size();
    for (size_t i = 0; i < strip.merged.size(); ++i) {
      const IndexRange range = strip.merged[i].*pass;
      if (!in_view[i]) continue;
      // Only opaque faces are sifted: one that the camera cannot see may still cast a shadow into
      // view, so shadow ranges are copied whole.
      if (eye && pass == &MergedPiece::opaque) {
        for (size_t corner = range.begin; corner + 2 < range.end; corner += 3) {
          if (!faces_eye(&strip.indices[corner]) || !shows(&strip.indices[corner])) continue;
          gathered.insert(gathered.end(), &strip.indices[corner], &strip.indices[corner] + 3);
        }
        continue;
      }
      // A range may end at the very end of the indices, where no element is there to take the address of.
      const auto first = strip.indices.begin() + static_cast<std::ptrdiff_t>(range.begin);
      gathered.insert(gathered.end(), first, first + static_cast<std::ptrdiff_t>(range.end - range.begin));
    }
    (pass == &MergedPiece::opaque ? strip.opaque_in_view : strip.shadow_in_view) = {start + begin,
                                                                                    start + gathered.size()};
  }
  // The ranges are already set, and the device holds these very indices, so a still view costs no
  // write.
  if (gathered == strip.gathered) return;
  strip.mesh->WriteIndices(start, gathered);
  strip.gathered = std::move(gathered);
}

void SceneryBatch::Draw(IndexRange Strip::*range, FrameStats& stats) const {
  for (const auto& [key, strip] : strips_) {
    // A strip gets its mesh at its first merge, so one that has not yet been in view has none.
    if (!strip.mesh) continue;
    strip.mesh->Bind();
    strip.mesh->Draw(strip.*range, 1, stats);
  }
}

void SceneryBatch::DrawShadows(FrameStats& stats) const { Draw(&Strip::shadow_in_view, stats); }

void SceneryBatch::DrawOpaque(FrameStats& stats) const { Draw(&Strip::opaque_in_view, stats); }

}  // namespace bedside
