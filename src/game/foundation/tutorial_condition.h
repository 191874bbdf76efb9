/// What a tutorial step asks of the thing that it points at.
#pragma once

namespace bedside {

class Itutorial {
 public:
  virtual ~Itutorial() = default;

  virtual bool IsActionDoneByPlayer() = 0;
  /// The step may show its arrow now.
  virtual bool IsReadyForTutorialActivation() = 0;
};

}  // namespace bedside
