/// One sheet for each file or folder at the top of content/models, so that new models show up by themselves.
#include "engine/core/content_path.h"
#include "engine/model/model_asset.h"
#include "playtest/contact_sheet.h"
#include "playtest/gallery/gallery.h"

namespace bedside {
namespace {

const GalleryPage kModels("models", [](Studio& studio) {
  for (const auto& entry : std::filesystem::directory_iterator(ContentPath("models"))) {
    const std::vector<std::string> names =
        ModelNames(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    if (!names.empty()) studio.Save(MakeContactSheet(studio, names), entry.path().stem().string());
  }
});

}  // namespace
}  // namespace bedside
