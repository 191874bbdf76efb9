/// Reads the build information from the application's resources.
#include "kit/settings/build_info.h"

#include "engine/core/per_app.h"
#include "kit/sdk/resources.h"
#include "kit/settings/json_document.h"

namespace bedside {

BuildInfoService::BuildInfoService() {
  try {
    info_ = ReadDocument<bedside::BuildInfo>(Service<IResources>()->ReadText(BuildInfoFileName).value_or(""));
    available_ = true;
  } catch (const JsonError&) {
    // A label is not worth a failed start; start-up warns that it is missing.
  }
}

}  // namespace bedside
