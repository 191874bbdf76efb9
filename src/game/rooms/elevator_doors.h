/// The elevator's doors as the rooms see them.
#pragma once

#include "engine/core/singleton.h"

namespace bedside {

/// Where patients who come by elevator appear and leave.
class ElevatorOutInPositions : public SingletonBase<ElevatorOutInPositions> {
 public:
  Object* m_OutMovePosition = nullptr;
  Object* m_InMovePosition = nullptr;

  Object* ReturnOutMovePosition() const { return m_OutMovePosition; }
  Object* ReturnInMovePosition() const { return m_InMovePosition; }
};

}  // namespace bedside
