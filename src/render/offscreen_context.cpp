/*
 * Opens an OpenGL ES 3 context through EGL on Mesa's surfaceless platform. It has no surface of
 * its own, so drawing has to go into framebuffer objects.
 */
#include "render/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace bedside {

OffscreenContext::OffscreenContext() {
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display_ && eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  }
  // A failure in any step above leaves context_ null, so this one test covers them all.
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw std::runtime_error("OpenGL ES 3.0 is not available: install libegl-mesa0 and libgl1-mesa-dri.");
  }
}

OffscreenContext::~OffscreenContext() {
  // Released first, because EGL puts off destroying a context that is still current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

}  // namespace bedside
