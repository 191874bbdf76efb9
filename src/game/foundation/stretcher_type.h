/// The kinds of stretcher, each with its own first-aid slots.
#pragma once

namespace bedside {

enum class MedicalStretcherType { Orange, Purple, ChildBirth };

}  // namespace bedside
