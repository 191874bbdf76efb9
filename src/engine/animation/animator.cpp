/// Steps an animator from event to event, so that none is skipped or repeated whatever the frame's length.
#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/time.h"

namespace bedside {
namespace {

/// Transitions that take no time may lead in a circle; the frame gives up on them after this many in a row.
constexpr int kMaxInstantTransitions = 8;
// A further fade pushes out the oldest.
constexpr size_t kMaxFades = 3;

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? AnimatorGraph::kNone : static_cast<int>(found - list.begin());
}

/// Removes the first cue of that name, if there is one.
bool Strike(std::vector<const Clip::Cue*>& cues, const std::string& name) {
  const auto found = std::ranges::find(cues, name, &Clip::Cue::name);
  if (found == cues.end()) return false;
  cues.erase(found);
  return true;
}

}  // namespace

// Clips are compared by address, not by name, and the first match wins.
const Clip* OverrideSet::StandIn(const Clip* clip) const {
  for (const auto& [original, stand_in] : swaps) {
    if (original == clip) return stand_in;
  }
  return nullptr;
}

Animator::Animator(const AnimatorGraph* graph) : graph_(graph) { Reset(); }

void Animator::SetFloat(std::string_view name, float value) {
  if (const int index = IndexOf(graph_->parameters, name); index >= 0) values_[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int index = IndexOf(graph_->parameters, name);
  return index >= 0 ? values_[index] : 0;
}

// The new set goes to the back, where Resolve looks first. A set with a layer leaves those of
// other layers, and those without one, in place beneath it.
void Animator::SetOverrides(const OverrideSet* set) {
  std::erase_if(overrides_,
                [set](const OverrideSet* old) { return !set || set->layer.empty() || old->layer == set->layer; });
  if (set) overrides_.push_back(set);
}

void Animator::On(std::string_view event, std::function<void()> handler) {
  handlers_.emplace_back(event, std::move(handler));
}

bool Animator::Handles(std::string_view event) const {
  return std::ranges::any_of(handlers_, [event](const auto& entry) { return entry.first == event; });
}

const Clip& Animator::CurrentClip() const { return *CurrentBlend().Dominant(); }

// A hard cut: running fades are dropped, but parameters keep their values.
void Animator::Play(std::string_view state) {
  const int index = IndexOf(graph_->states, state);
  if (index < 0) throw std::invalid_argument("Animator " + graph_->name + " has no state " + std::string(state));
  fades_.clear();
  Enter(index);
}

void Animator::OnLateFrame() { Advance(Time::Delta()); }

void Animator::OnDisable() { Reset(); }

// Each turn of the loop does the first thing that is due: raise an event, take a transition, start
// the next pass, or spend time up to the next stop. Events thus come before a transition at the
// same moment.
void Animator::Advance(float seconds) {
  seconds *= std::max(speed, 0.f);
  // Done before the loop, so a fade that begins in this call keeps its full length until the next.
  for (Fade& fade : fades_) fade.left -= seconds;
  while (!fades_.empty() && fades_.front().left <= 0) fades_.erase(fades_.begin());

  int instant_transitions = 0;
  while (instant_transitions < kMaxInstantTransitions) {
    // Worked out anew each turn, as handlers and transitions can change state, parameters and
    // overrides.
    const Blend blend = CurrentBlend();
    const Clip* clip = blend.Dominant();
    FollowClip(clip);
    if (!owed_.empty() && owed_.front()->phase <= phase_) {
      // The animator may be gone by now, so nothing of it may be touched after this.
      if (!RaiseNextEvent()) return;
      continue;
    }
    const bool at_end = phase_ >= 1;
    if (TakeTransition(at_end)) {
      ++instant_transitions;
      continue;
    }
    if (at_end) {
      // A clip that does not loop rests at phase 1, where later frames still try its transitions.
      if (!clip->loop) return;
      BeginPass();
      continue;
    }

    const float rate = PhasePerSecond(blend);
    // At a standstill the phase holds, though events and transitions already due were handled
    // above.
    if (seconds <= 0 || rate <= 0) return;
    const float stop = owed_.empty() ? 1 : owed_.front()->phase;
    // With a 2-second loop at phase 0.8, an event at 0.9 and 0.5 seconds to spend, 0.2 go to the
    // event and 0.2 to the end. The last 0.1 brings the next pass to 0.05.
    const float seconds_to_stop = (stop - phase_) / rate;
    if (seconds < seconds_to_stop) {
      phase_ = std::min(phase_ + seconds * rate, stop);
      return;
    }
    // Set exactly, so that rounding cannot leave the phase just short of the event or the end.
    phase_ = stop;
    seconds -= seconds_to_stop;
    instant_transitions = 0;
  }
}

BonePose Animator::Sample(std::string_view bone) const {
  BonePose pose = CurrentBlend().Sample(bone, phase_);
  // A new fade has weight 1 and shows the pose that was left, so the switch does not jump. The
  // weight then eases to 0. Going from newest to oldest keeps older fades on top, as they were.
  for (auto fade = fades_.rbegin(); fade != fades_.rend(); ++fade) {
    pose = Mix(pose, fade->blend.Sample(bone, fade->phase), glm::smoothstep(0.f, fade->length, fade->left));
  }
  return pose;
}

// Both clips are read at the same phase, not the same second, so clips of unequal length stay in
// step.
BonePose Animator::Blend::Sample(std::string_view bone, float phase) const {
  const BonePose pose = first->Sample(bone, phase);
  return share > 0 ? Mix(pose, second->Sample(bone, phase), share) : pose;
}

void Animator::Reset() {
  values_.clear();
  for (const auto& parameter : graph_->parameters) values_.push_back(parameter.initial);
  fades_.clear();
  Enter(0);
}

void Animator::Enter(int state) {
  state_ = state;
  ++jumps_;
  BeginPass();
}

void Animator::BeginPass() {
  phase_ = 0;
  // Null tells FollowClip that the pass is fresh and owes all its events.
  event_clip_ = nullptr;
  owed_.clear();
  raised_.clear();
}

const Clip* Animator::Resolve(const Clip* clip) const {
  for (auto set = overrides_.rbegin(); set != overrides_.rend(); ++set) {
    if (const Clip* stand_in = (*set)->StandIn(clip)) return stand_in;
  }
  return clip;
}

Animator::Blend Animator::CurrentBlend() const {
  const AnimatorGraph::State& state = graph_->states[state_];
  const float value = state.blend_parameter >= 0 ? values_[state.blend_parameter] : 0;
  // With thresholds 0, 1 and 3, a value of 1.5 mixes the last two with a share of 0.25. Outside
  // the range the nearest clip plays alone. The upper threshold is strictly above the value, so
  // the division below is never by zero.
  const auto above = std::ranges::upper_bound(state.motions, value, {}, &AnimatorGraph::Motion::threshold);
  if (above == state.motions.begin()) return {Resolve(above->clip)};
  const auto below = above - 1;
  if (above == state.motions.end()) return {Resolve(below->clip)};
  return {Resolve(below->clip), Resolve(above->clip),
          (value - below->threshold) / (above->threshold - below->threshold)};
}

float Animator::PhasePerSecond(const Blend& blend) const {
  const AnimatorGraph::State& state = graph_->states[state_];
  float rate = 1 / blend.first->length;
  // Mixes rates, not lengths: clips of 1 and 2 seconds in equal parts run at 0.75 passes per
  // second.
  if (blend.second) rate = glm::mix(rate, 1 / blend.second->length, blend.share);
  return rate * state.speed * (state.speed_parameter >= 0 ? values_[state.speed_parameter] : 1);
}

bool Animator::TakeTransition(bool at_end) {
  const auto holds = [this](const AnimatorGraph::Condition& condition) {
    const float value = values_[condition.parameter];
    return condition.above ? value > condition.threshold : value < condition.threshold;
  };
  for (const AnimatorGraph::Transition& transition : graph_->states[state_].transitions) {
    if ((transition.at_end && !at_end) || !std::ranges::all_of(transition.conditions, holds)) continue;
    // Only the transition that is taken uses up its triggers.
    for (const auto& condition : transition.conditions) {
      if (graph_->parameters[condition.parameter].kind == AnimatorGraph::Parameter::Kind::Trigger) {
        values_[condition.parameter] = 0;
      }
    }
    // Must come before Enter, which changes the state and phase that the fade records.
    BeginFade(transition.fade);
    Enter(transition.to);
    return true;
  }
  return false;
}

void Animator::BeginFade(float seconds) {
  if (seconds <= 0) return fades_.clear();
  if (fades_.size() == kMaxFades) fades_.erase(fades_.begin());
  // The blend holds clips with overrides already applied, and the phase stays frozen while it
  // fades.
  fades_.push_back({CurrentBlend(), phase_, seconds, seconds});
}

// When another clip takes over in mid-pass, what the pass has raised is not raised again, and what it still owed is
// raised even if the new clip has it earlier.
void Animator::FollowClip(const Clip* clip) {
  if (clip == event_clip_) return;
  const bool mid_pass = event_clip_ != nullptr;
  event_clip_ = clip;
  // A copy to strike names from; raised_ itself must stay whole in case the clip changes again in
  // this pass.
  std::vector<const Clip::Cue*> raised = raised_, was_owed;
  if (mid_pass) was_owed = owed_;
  owed_.clear();
  for (const Clip::Cue& cue : clip->events) {
    // Each name struck cancels one event, so a clip with two of the same name still owes the
    // second after one was raised.
    if (Strike(raised, cue.name)) continue;
    if (Strike(was_owed, cue.name) || !mid_pass || cue.phase >= phase_) owed_.push_back(&cue);
  }
}

bool Animator::RaiseNextEvent() {
  const Clip::Cue* cue = owed_.front();
  // Moved to raised_ before the handlers run, so the event is not repeated if one of them swaps
  // clips.
  owed_.erase(owed_.begin());
  raised_.push_back(cue);
  const Ref<Animator> self(this);
  const unsigned jumps = jumps_;
  // Handlers added during the event wait for the next one. A jump does not stop the remaining
  // handlers; only the animator's destruction does.
  for (size_t i = 0, count = handlers_.size(); i < count; ++i) {
    if (handlers_[i].first != cue->name) continue;
    handlers_[i].second();
    if (!self) return false;
  }
  return jumps == jumps_;
}

}  // namespace bedside
