#pragma once
// The start-up pass over the assets: every image the scenes draw is read and
// decoded, and the fonts are looked up, so a missing or broken file is
// reported when the game starts, naming the file, not when it is first drawn.
// The window leaves the pictures' rasterisation proof to the loading scene's
// frames, a slice a frame, and reports it before play.

#include <string>
#include <vector>

#include "platform/sdl/asset_error.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/text_cache.h"

namespace app {

// Everything, the rasterisation proof included.
std::vector<platform::AssetError> CheckAssets(platform::ImageCache& images,
                                              platform::TextCache& texts,
                                              const std::vector<std::string>& imageNames);
// The same with the rasterisation proof left to ReportDecodeProof.
std::vector<platform::AssetError> StartAssetCheck(platform::ImageCache& images,
                                                  platform::TextCache& texts,
                                                  const std::vector<std::string>& imageNames);
// Proves the next slice of pictures (all that are left when `finish`) and
// logs the problems once all are proved; true once reported (then nothing
// is left to report).
bool ReportDecodeProof(platform::ImageCache& images, bool finish);

// Logs each problem as an error; true when there were none.
bool ReportStartupProblems(const std::vector<platform::AssetError>& errors);

}  // namespace app
