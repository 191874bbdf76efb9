/// Reads clips, animators and override sets from their files.
#include "engine/animation/animation_library.h"

#include <algorithm>
#include <charconv>

#include "engine/core/content_path.h"
#include "engine/data/content.h"

namespace bedside {
namespace {

using Nodes = std::map<std::string, ContentNode, std::less<>>;
using Kind = AnimatorGraph::Parameter::Kind;

// Seconds, for a transition that names no fade of its own.
constexpr float kDefaultFade = 0.15f;
// ReadClip does not remember which bases it has visited, so a circle of them is noticed only by
// its depth.
constexpr int kMaxBases = 16;

// Separators in a row make no empty words, and the result has at least one word, so callers may
// read words[0] unchecked: "a  b" gives "a" and "b", and "" gives one empty word.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> words;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (words.empty()) words.emplace_back();
  return words;
}

// Lets a file write a lone value wherever a list is allowed.
std::vector<ContentNode> OneOrMany(const ContentNode& node) {
  return node.IsScalar() ? std::vector{node} : node.Items();
}

// The whole text must be a number: "0.5x" fails because characters are left over, and so does an
// empty text.
float ParseNumber(std::string_view text, const ContentNode& blame) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    blame.Fail("\"" + std::string(text) + "\" is no number");
  }
  return value;
}

float ParsePhase(std::string_view text, const ContentNode& blame) {
  const float phase = ParseNumber(text, blame);
  // Written as a negation so that "nan", which from_chars accepts, fails too.
  if (!(phase >= 0 && phase <= 1)) blame.Fail("a time is a share of the clip's length, from 0 to 1");
  return phase;
}

/// The ease named by the second of `words`, if there is one.
Ease ParseEase(const std::vector<std::string>& words, Ease fallback, const ContentNode& blame) {
  if (words.size() < 2) return fallback;
  const auto ease = EaseFromName(words[1]);
  // With too many words, the message names the last of them.
  if (!ease || words.size() > 2) blame.Fail("no ease \"" + words.back() + "\"");
  return *ease;
}

// A key for all three axes at once, before ReadTrack spreads it over the channels.
struct VectorKey {
  float phase;
  Vec3 value;
  Ease ease;
};

/// `all_axes`: a value is three numbers; or one, for a scale.
std::vector<VectorKey> ReadKeys(const ContentNode& node, Ease ease, bool all_axes, bool is_scale, bool loop) {
  // A single number fills all three axes. For a one-axis track that is harmless, as ReadTrack
  // copies only the axis it wants.
  const auto value = [&](const ContentNode& item) {
    return all_axes && (item.IsList() || !is_scale) ? item.As<Vec3>() : Vec3(item.As<float>());
  };
  std::vector<VectorKey> keys;
  if (node.IsMap()) {
    for (const ContentNode& key : node.Members()) {
      // In a map each key reads "phase Ease", and an ease given here wins over the track's.
      const auto words = Split(key.Key(), ' ');
      keys.push_back({ParsePhase(words[0], key), value(key), ParseEase(words, ease, key)});
    }
    std::ranges::stable_sort(keys, {}, &VectorKey::phase);
  } else {
    const auto items = OneOrMany(node);
    // For move and rot, [1, 2, 3] is one vector, not three keys. For scale the same list is three
    // keys, each scaling evenly.
    const bool is_one_vector = all_axes && !is_scale && !items.empty() && items[0].IsScalar();
    if (items.size() == 1 || is_one_vector) return {{0, value(is_one_vector ? node : items[0]), ease}};
    // Listed keys are spread evenly. Three of them fall at 0, 0.5 and 1, but in a loop at 0, 1/3
    // and 2/3, which leaves the last third for the way back to the first. A single item has
    // returned above, so this does not divide by zero.
    const float spans = static_cast<float>(items.size()) - (loop ? 0 : 1);
    for (const ContentNode& item : items) keys.push_back({keys.size() / spans, value(item), ease});
  }
  if (keys.empty()) node.Fail("a track needs a key");
  // A loop gets copies of its outer keys beyond the seam, so that values run on across it. Keys at
  // 0.25 and 0.75 gain one at 1.25 and one at -0.25. Phases in a channel can therefore lie outside
  // 0 to 1.
  if (loop && keys.back().phase < 1) {
    const VectorKey first = keys.front(), last = keys.back();
    keys.push_back({first.phase + 1, first.value, first.ease});
    if (first.phase > 0) keys.insert(keys.begin(), {last.phase - 1, last.value, last.ease});
  }
  return keys;
}

// Finds the bone's track, perhaps one inherited from a base, or adds an empty one. Adding may move
// the others, so the reference holds only until the next call.
Clip::Track& TrackOf(Clip& clip, const std::string& bone) {
  const auto found = std::ranges::find(clip.tracks, bone, &Clip::Track::bone);
  return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(Clip::Track{bone, {}});
}

/// The key reads "bone.property.axis Ease"; axis and ease are optional.
void ReadTrack(const ContentNode& node, Clip& clip) {
  // The order matters: the index picks the row of signs below and the block of three channels, so
  // that move.y is channel 1, rot.x is 3 and scale.z is 8.
  constexpr std::string_view kProperties[] = {"move", "rot", "scale"};
  // Mirroring from right to left flips movement along x and turns about y and z. Scale stays as it
  // is.
  constexpr Vec3 kMirrorSigns[] = {{-1, 1, 1}, {1, -1, -1}, {1, 1, 1}};
  const auto words = Split(node.Key(), ' ');
  const auto path = Split(words[0], '.');
  const bool all_axes = path.size() == 2;
  const bool one_axis = path.size() == 3 && (path[2] == "x" || path[2] == "y" || path[2] == "z");
  // An unknown property also comes out as 3, since find then returns the end of the array. One
  // check thus covers both kinds of mistake.
  const size_t property = all_axes || one_axis ? std::ranges::find(kProperties, path[1]) - kProperties : 3;
  if (property == 3) node.Fail("expected bone.move, bone.rot or bone.scale, with or without .x, .y or .z");

  const auto keys = ReadKeys(node, ParseEase(words, Ease::InOutSine, node), all_axes, path[1] == "scale", clip.loop);
  const auto write = [&](const std::string& bone, Vec3 signs) {
    for (int axis = 0; axis < 3; ++axis) {
      if (one_axis && axis != path[2][0] - 'x') continue;
      auto& channel = TrackOf(clip, bone).channels[3 * property + axis];
      // Replaces what a base clip put in this channel. Channels the track does not name keep their
      // inherited keys, so a clip can change rot.y alone.
      channel.clear();
      for (const VectorKey& key : keys) channel.push_back({key.phase, key.value[axis] * signs[axis], key.ease});
    }
  };
  if (!path[0].ends_with("_*")) return write(path[0], Vec3(1));
  // Drops only the star: "hand_*" writes "hand_r" as given and "hand_l" mirrored.
  const std::string stem = path[0].substr(0, path[0].size() - 1);
  write(stem + "r", Vec3(1));
  write(stem + "l", kMirrorSigns[property]);
}

// Plays a channel backwards. An ease belongs to the span that leads up to its key, so eases also
// move one key along: A, B, C with eases a, b, c become C, B, A with c, c, b. The span between B
// and C is still eased by c. Going from the back, each step reads an ease not yet overwritten.
void Reverse(std::vector<Clip::Key>& keys) {
  std::ranges::reverse(keys);
  for (Clip::Key& key : keys) key.phase = 1 - key.phase;
  for (size_t i = keys.size(); i-- > 1;) keys[i].ease = keys[i - 1].ease;
}

// Starts from a copy of the base and lays the clip's own settings over it. The base is read afresh
// from its node, not taken from the library, so it does not matter which of the two comes first by
// name.
Clip ReadClip(const ContentNode& node, const Nodes& all, int depth = 0) {
  node.CheckKeys({"base", "reverse", "length", "loop", "events", "keys"});
  Clip clip;
  if (const ContentNode base = node["base"]) {
    const auto found = all.find(base.As<std::string>());
    if (found == all.end()) base.Fail("no clip \"" + base.As<std::string>() + "\"");
    if (depth > kMaxBases) base.Fail("the clip is its own base");
    clip = ReadClip(found->second, all, depth + 1);
  }
  // Set after the base is copied, which would otherwise leave its own name here.
  clip.name = node.Key();
  clip.length = node["length"].Or(clip.length);
  // The animator divides by the length. The negation also catches a NaN.
  if (!(clip.length > 0)) node["length"].Fail("must be above 0");
  // Must be known before the tracks are read, as ReadKeys places keys differently in a loop.
  clip.loop = node["loop"].Or(clip.loop);
  // Comes before the clip's own keys are read, so only inherited tracks are turned round and new
  // ones are written in forward time.
  if (node["reverse"].Or(false)) {
    for (Clip::Track& track : clip.tracks) std::ranges::for_each(track.channels, Reverse);
  }
  for (const ContentNode& track : node["keys"].Members()) ReadTrack(track, clip);
  // A clip's own events replace all of the base's; without the entry, the base's stay.
  if (node["events"]) clip.events.clear();
  for (const ContentNode& moment : node["events"].Members()) {
    for (const ContentNode& event : OneOrMany(moment)) {
      clip.events.push_back({ParsePhase(moment.Key(), moment), event.As<std::string>()});
    }
  }
  // The animator looks only at the front of its list of events, so they must be in order. Events
  // at the same phase keep the order of the file.
  std::ranges::stable_sort(clip.events, {}, &Clip::Cue::phase);
  return clip;
}

// The pointer goes into the library's map, whose entries stay in place as others are added.
const Clip* ClipNamed(const AnimationLibrary& library, const std::string& name, const ContentNode& blame) {
  const auto found = library.clips.find(name);
  if (found == library.clips.end()) blame.Fail("no clip \"" + name + "\"");
  return &found->second;
}

// Gives an index and not a pointer, since the graph's vectors still grow while it is read.
template <class Named>
int IndexOf(const std::vector<Named>& list, const std::string& name, const std::string& what,
            const ContentNode& blame) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) blame.Fail("no " + what + " \"" + name + "\"");
  return static_cast<int>(found - list.begin());
}

AnimatorGraph::State ReadState(const ContentNode& node, const AnimatorGraph& graph, const AnimationLibrary& library) {
  // A state without a clip plays this empty one, so each state has a motion to play. It is static
  // because states keep its address.
  static const Clip kRest = {.name = "rest", .tracks = {}, .events = {}};
  node.CheckKeys({"clip", "blend", "clips", "speed"});
  const auto parameter = [&](const ContentNode& name) {
    return IndexOf(graph.parameters, name.As<std::string>(), "parameter", name);
  };
  const auto clip = [&](const ContentNode& name) { return ClipNamed(library, name.As<std::string>(), name); };
  AnimatorGraph::State state;
  state.name = node.Key();
  if (node["blend"] || node["clips"]) {
    state.blend_parameter = parameter(node["blend"]);
    for (const ContentNode& motion : node["clips"].Members()) {
      state.motions.push_back({ParseNumber(motion.Key(), motion), clip(motion)});
    }
    if (state.motions.empty()) node.Fail("a blend needs clips");
    // Animator::CurrentBlend searches the thresholds by bisection and needs them to rise.
    std::ranges::sort(state.motions, {}, &AnimatorGraph::Motion::threshold);
  } else {
    state.motions.push_back({0, node["clip"] ? clip(node["clip"]) : &kRest});
  }
  if (const ContentNode speed = node["speed"]) {
    // A speed that begins with a letter names a parameter, which then multiplies the default speed
    // of 1; anything else must be a number.
    if (std::isalpha(static_cast<unsigned char>(speed.As<std::string>()[0]))) {
      state.speed_parameter = parameter(speed);
    } else {
      state.speed = speed.As<float>();
    }
  }
  return state;
}

/// "Name", "not Name", "Name > 1" or "Name < 1".
AnimatorGraph::Condition ReadCondition(const ContentNode& node, const AnimatorGraph& graph) {
  const auto words = Split(node.As<std::string>(), ' ');
  const auto parameter = [&](const std::string& name) { return IndexOf(graph.parameters, name, "parameter", node); };
  // A bare name uses the default threshold of 0.5, which parts a bool's 0 from its 1.
  if (words.size() == 1) return {.parameter = parameter(words[0])};
  if (words.size() == 2 && words[0] == "not") return {.parameter = parameter(words[1]), .above = false};
  if (words.size() != 3 || (words[1] != ">" && words[1] != "<")) node.Fail("expected A, not A, A > 1 or A < 1");
  return {parameter(words[0]), words[1] == ">", ParseNumber(words[2], node)};
}

// Stores the transition in each state it leaves from. States try theirs in order, so earlier
// entries in the file take precedence.
void ReadTransition(const ContentNode& node, AnimatorGraph& graph) {
  node.CheckKeys({"from", "to", "when", "at_end", "fade"});
  const auto state = [&](const ContentNode& name) {
    return IndexOf(graph.states, name.As<std::string>(), "state", name);
  };
  AnimatorGraph::Transition transition;
  transition.to = state(node["to"]);
  transition.fade = node["fade"].Or(kDefaultFade);
  bool has_trigger = false;
  for (const ContentNode& condition : OneOrMany(node["when"])) {
    transition.conditions.push_back(ReadCondition(condition, graph));
    has_trigger |= graph.parameters[transition.conditions.back().parameter].kind == Kind::Trigger;
  }
  // Without conditions it would hold at once and cut the state off at its start, so it waits for
  // the end.
  transition.at_end = node["at_end"].Or(false) || transition.conditions.empty();

  if (!node["from"]) node.Fail("a transition needs \"from\"");
  for (const ContentNode& from : OneOrMany(node["from"])) {
    if (from.As<std::string>() != "any") {
      graph.states[state(from)].transitions.push_back(transition);
      continue;
    }
    for (AnimatorGraph::State& any : graph.states) {
      // "any" leaves out the target itself unless a trigger is involved. A bool would still hold
      // on arrival and restart the state again and again, while a trigger is used up by the
      // transition.
      if (has_trigger || &any != &graph.states[transition.to]) any.transitions.push_back(transition);
    }
  }
}

// Parameters come before states and states before transitions, because each step looks up indices
// in the ones before it.
AnimatorGraph ReadAnimator(const ContentNode& node, const AnimationLibrary& library) {
  node.CheckKeys({"floats", "bools", "triggers", "states", "transitions"});
  AnimatorGraph graph;
  graph.name = node.Key();
  for (const ContentNode& value : node["floats"].Members()) {
    graph.parameters.push_back({value.Key(), Kind::Float, value.As<float>()});
  }
  for (const auto& name : node["bools"].Items()) graph.parameters.push_back({name.As<std::string>(), Kind::Bool});
  for (const auto& name : node["triggers"].Items()) graph.parameters.push_back({name.As<std::string>(), Kind::Trigger});
  for (const ContentNode& state : node["states"].Members()) graph.states.push_back(ReadState(state, graph, library));
  if (graph.states.empty()) node.Fail("an animator needs a state");
  for (const ContentNode& transition : node["transitions"].Items()) ReadTransition(transition, graph);
  return graph;
}

OverrideSet ReadOverrides(const ContentNode& node, const AnimationLibrary& library) {
  OverrideSet set{node.Key(), node["layer"].Or(""), {}};
  for (const ContentNode& swap : node.Members()) {
    // This key is the set's own setting, not the name of a clip to swap.
    if (swap.Key() == "layer") continue;
    set.swaps.emplace_back(ClipNamed(library, swap.Key(), swap), ClipNamed(library, swap.As<std::string>(), swap));
  }
  return set;
}

// Merges one section of all files. A name may occur only once across them, and the message for the
// second points to the first.
Nodes Gather(std::span<const ContentNode> files, std::string_view section) {
  Nodes nodes;
  for (const ContentNode& file : files) {
    for (const ContentNode& node : file[section].Members()) {
      const auto [first, added] = nodes.emplace(node.Key(), node);
      if (!added) node.Fail("this name is taken at " + first->second.Where());
    }
  }
  return nodes;
}

// For lookups by the running game, where there is no node to blame for a missing name.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, std::string_view name, const std::string& what) {
  const auto found = map.find(name);
  if (found == map.end()) throw ContentError("content/clips has no " + what + " \"" + std::string(name) + "\"");
  return &found->second;
}

}  // namespace

AnimationLibrary::AnimationLibrary(std::span<const ContentNode> files) {
  for (const ContentNode& file : files) file.CheckKeys({"clips", "animators", "overrides"});
  // Nodes of all files are gathered first, so that a clip's base may stand in another file.
  const Nodes clip_nodes = Gather(files, "clips");
  for (const auto& [name, node] : clip_nodes) clips[name] = ReadClip(node, clip_nodes);
  // Needs the finished clips, since states keep pointers to them; so do the override sets below.
  for (const auto& [name, node] : Gather(files, "animators")) animators[name] = ReadAnimator(node, *this);
  for (const auto& [name, node] : Gather(files, "overrides")) overrides[name] = ReadOverrides(node, *this);
}

const AnimationLibrary& AnimationLibrary::Shipped() {
  // Built at the first call. If that throws, nothing is kept and the next call tries again.
  static const AnimationLibrary library = [] {
    std::vector<ContentNode> files;
    for (const auto& file : YamlFilesUnder(ContentPath("clips"))) files.push_back(ContentNode::Load(file));
    return AnimationLibrary(files);
  }();
  return library;
}

const Clip* FindClip(std::string_view name) { return Find(AnimationLibrary::Shipped().clips, name, "clip"); }

const AnimatorGraph* FindAnimator(std::string_view name) {
  return Find(AnimationLibrary::Shipped().animators, name, "animator");
}

const OverrideSet* FindOverrides(std::string_view name) {
  return Find(AnimationLibrary::Shipped().overrides, name, "override set");
}

}  // namespace bedside
