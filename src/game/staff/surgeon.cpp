/*
 * Looks the station up on the component's own object at each call.
 */
#include "game/staff/surgeon.h"

#include "game/rooms/station.h"

namespace bedside {

IMedicineMachine* AiDoctorTreatment::ReturnOperation() const { return object().Get<IMedicineMachine>(); }

}  // namespace bedside
