/// The emergency room: the ambulance service, first-aid slots, their staff and their lesson.
#pragma once

namespace bedside {

struct Catalog;

void RegisterEmergency(Catalog& catalog);

}  // namespace bedside
