/// The base of components that the renderer finds by their type.
#pragma once

#include "engine/core/listed.h"

namespace bedside {

template <class T>
class Drawable : public Listed<T> {};

}  // namespace bedside
