/// Takes pictures of single models, for icons.
#pragma once

#include <map>

#include "render/instance_batch.h"
#include "render/mesh_shaders.h"
#include "render/picture.h"
#include "render/render_target.h"

namespace bedside {

class ModelStudio {
 public:
  /// The model from the front, a little from above and the side, filling a clear square but for a small margin.
  Picture Photograph(const ModelHandle& asset, int size);

 private:
  MeshShaders shaders_;
  InstanceBatch batch_{true};
  std::map<int, RenderTarget> targets_;  ///< By size: a floor asks for a few dozen icons of one or two sizes.
};

}  // namespace bedside
