/// Where the doctor gets what the waiting patients still lack, and the bubbles and labels kept off its pads there.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace bedside {

class PadsClear;
class Sprite;

/// Where the doctor gets what a waiting patient still lacks, for each thing lacked: the nearest shelf or stand to
/// `from` that holds it, or, while none does, the place where the nearest machine that makes it gives it out; with
/// `all`, every shelf and stand that holds it as well. The nearest come first.
std::vector<const Object*> NeedSources(Vec3 from, bool all = false);

/// The pads that show where what the waiting patients need is to be had, as last kept clear of labels, and those of the
/// places where they wait for it.
std::vector<const Sprite*> NeedPads();

/// Keeps the labels, bubbles and tips of everything else off the pads of every place where what the waiting patients
/// need is to be had, so that the player sees where to go for it.
class NeedPadsClear : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Looks for the places anew and keeps labels off their pads.
  void Refresh();
  const PadsClear* Pads() const { return m_PadsClear; }

 private:
  PadsClear* m_PadsClear = nullptr;
};

}  // namespace bedside
