/// What there is to do on a floor, read from the scene alone: nothing here knows any particular floor.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace bedside {

/// Go somewhere, and stand there for as long as that is wanted.
struct Errand {
  std::string what;
  const Object* place;
  /// How much it matters. Among ordinary errands, a nearer or longer waiting one may win over a weightier one.
  float weight;
  std::function<bool()> wanted;
  float patience = 4;              ///< Seconds of standing there before it is given up.
  const Object* pushed = nullptr;  ///< What must get there, if not the doctor himself.

  /// Weights from here up are never weighed against distance.
  static constexpr float kUrgent = 1000;
};

/// All the T of the floor, found once; going through it gives those that are active now.
template <class T>
class Stock {
 public:
  std::vector<T*> operator()() const {
    std::vector<T*> active;
    for (const Ref<T>& each : all_) {
      if (each && each->object().IsActive()) active.push_back(each);
    }
    return active;
  }

 private:
  static std::vector<Ref<T>> FindThem() {
    const std::vector<T*> found = FindAll<T>(Search::IncludeInactive);
    return {found.begin(), found.end()};
  }

  std::vector<Ref<T>> all_ = FindThem();
};

/// One kind of work. It is made when a floor has opened, and ends with it.
class Survey {
 public:
  virtual ~Survey() = default;
  virtual void AddErrands(std::vector<Errand>& errands) = 0;
};

/// The floor above this one that is open and not yet finished, once this one is finished.
std::optional<int> FloorToRideTo();

/// Keys, boxes, rubbish, purchases, tutorial arrows, and the cash to pay with; and the elevator, if it is to be ridden.
std::unique_ptr<Survey> SurveyProgress(bool rides_elevator);
/// Examining, cleaning and serving.
std::unique_ptr<Survey> SurveyCare();
/// Making, fetching and handing over whatever anybody asks for.
std::unique_ptr<Survey> SurveySupplies();
/// Cash bags and boosts.
std::unique_ptr<Survey> SurveyRewards();
/// Taking and pushing stretchers. It comes last: while he holds one, it strikes out all other errands.
std::unique_ptr<Survey> SurveyEmergencies();

}  // namespace bedside
