/// The component that runs a state machine over clips, raises their events and poses the model on its object.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/animation_library.h"
#include "engine/core/component.h"

namespace bedside {

/// Each event of a clip fires exactly once for each pass over it, however long the frame, drawn or not. A state that
/// is left early raises no more events. Deactivation resets state and parameters; speed and override sets stay.
class Animator : public Component {
 public:
  explicit Animator(const AnimatorGraph* graph);
  explicit Animator(std::string_view name) : Animator(FindAnimator(name)) {}

  float speed = 1;

  // A name that the graph does not have does nothing, and reads as 0 or false.
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  /// Stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  /// Swaps clips, keeping state, time and triggers. Null goes back to the graph's own clips.
  void SetOverrides(const OverrideSet* set);
  void SetOverrides(std::string_view name) { SetOverrides(FindOverrides(name)); }
  /// The set that was applied last, or null.
  const OverrideSet* overrides() const { return overrides_.empty() ? nullptr : overrides_.back(); }

  /// Calls `handler` at every clip event of that name, for as long as the animator lives.
  void On(std::string_view event, std::function<void()> handler);
  bool Handles(std::string_view event) const;

  const AnimatorGraph& graph() const { return *graph_; }
  const std::string& StateName() const { return graph_->states[state_].name; }
  /// The clip that plays now, overrides applied; of a blend, the one with the most weight.
  const Clip& CurrentClip() const;
  /// How far through its pass the clip is, 0 to 1.
  float phase() const { return phase_; }

  /// Jumps to the start of a state. Throws if there is no such state.
  void Play(std::string_view state);
  /// Lets time pass; every frame does this by itself.
  void Advance(float seconds);
  BonePose Sample(std::string_view bone) const;

  /// Late, so that a trigger takes effect in the frame that set it.
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  /// One clip, or a mix of two, at one moment.
  struct Blend {
    const Clip* first = nullptr;
    const Clip* second = nullptr;
    float share = 0;  ///< Of the second.

    const Clip* Dominant() const { return share > 0.5f ? second : first; }
    BonePose Sample(std::string_view bone, float phase) const;
  };
  /// What is fading out.
  struct Fade {
    Blend blend;
    float phase = 0;
    float left = 0, length = 0;  ///< Seconds.
  };

  void Reset();
  void Enter(int state);
  void BeginPass();
  void BeginFade(float seconds);
  const Clip* Resolve(const Clip* clip) const;
  Blend CurrentBlend() const;
  float PhasePerSecond(const Blend& blend) const;
  bool TakeTransition(bool at_end);
  void FollowClip(const Clip* clip);
  /// False if a handler reset, redirected or destroyed the animator.
  bool RaiseNextEvent();

  const AnimatorGraph* graph_;
  std::vector<float> values_;
  std::vector<const OverrideSet*> overrides_;
  std::deque<std::pair<std::string, std::function<void()>>> handlers_;  ///< A deque, as a handler may add another.

  int state_ = 0;
  float phase_ = 0;
  unsigned jumps_ = 0;       ///< Counts resets and jumps, so that a frame notices one made by an event's handler.
  std::vector<Fade> fades_;  ///< Oldest first.

  const Clip* event_clip_ = nullptr;
  std::vector<const Clip::Cue*> owed_, raised_;  ///< The events of this pass.
};

}  // namespace bedside
