/// Starts the real game in an application that has no window.
#pragma once

#include <string>

namespace bedside {

/// Provides the stand-ins and HTTP, and opens the first scene; the preference store is the caller's to provide. A
/// configuration document, if given, is installed as the cached one first.
void LaunchGame(const std::string& config_document = "");

}  // namespace bedside
