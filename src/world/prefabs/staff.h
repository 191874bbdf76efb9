/// The hired staff of the wards, the office, the store and the lab.
#pragma once

namespace bedside {

struct Catalog;

/// Each is inactive until hired, and may list fixtures that are bought later. Lists are in order of priority.
///
///     nurse             beds (medicine chairs and couches too), shelves, machines (that upgrade; optional), bin
///     office_doctor     station; he stands on its pad unless he has an `at`
///     therapy_doctor    station (a therapy room), as the office doctor
///     sleep_doctor      station (a sleep room), as the office doctor
///     art_doctor        station (an art spot), as the office doctor
///     music_doctor      station (a music spot), as the office doctor
///     warehouse_worker  from (machines or stands), shelves, bin, waits_at (optional)
///     lab_worker        machines, from (the machines that make what upgrade machines take), bin
///     cleaner           toilets and paper (both optional), bin; he cleans every bed of the floor
void RegisterStaff(Catalog& catalog);

}  // namespace bedside
