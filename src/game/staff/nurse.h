/// The nurse brings patients their medicines from the shelves, has upgraded ones made, and puts leftovers away: she is
/// the prescription carrier as it stands, with her cards, her save and her burst of speed once hired. The waitress is
/// the same carrier with counters in place of shelves.
#pragma once

#include "game/staff/prescription_carrier.h"

namespace bedside {

class AiNurseWorkerController : public PrescriptionCarrier {
 public:
  AiNurseWorkerController()
      : PrescriptionCarrier({.scope = Scope::NURSE,
                             .global = kCapacity | kWalk,
                             .local = kCapacity | kWalk,
                             .saved = true,
                             .hireBurst = true}) {}

 protected:
  using PrescriptionCarrier::PrescriptionCarrier;
};

}  // namespace bedside
