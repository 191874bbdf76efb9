#include "platform/hardware.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace bedside {

DeviceHardware DescribeHardware() {
  const int memory = SDL_GetSystemRAM();
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // GL does not tell its memory; chips that share the system's may take about half.
  return {.system_memory_mb = memory, .graphics_memory_mb = memory / 2, .graphics_name = name ? name : ""};
}

}  // namespace bedside
