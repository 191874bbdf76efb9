/// The three skin tones of patients and their newborns, from light to dark.
#pragma once

namespace bedside {

enum class SkinType { White, Asian, Black };

}  // namespace bedside
