/// What this machine is made of.
#pragma once

#include "engine/io/device.h"

namespace bedside {

/// Needs a current GL context.
DeviceHardware DescribeHardware();

}  // namespace bedside
