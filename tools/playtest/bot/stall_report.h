/// Says what everybody on the floor is waiting for.
#pragma once

#include <string>

namespace bedside {

/// One line for each open entry, patient, worker and machine.
std::string DescribeFloor();

}  // namespace bedside
