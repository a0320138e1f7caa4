#pragma once

#include <string>

#include "platform/widgets/Picture.h"

// What a screen's row shows when its content is broken: a grey plate where a picture is missing from the
// item bundle, and one warning in the log for each missing thing, however often the row is drawn.
namespace RowPlaceholder {

// Shows the item bundle's picture `name`, or the plate when the loaded bundle lacks it.
void ShowItemArt(platform::Picture& picture, const std::string& name);
// Logs `problem` the first time it comes up in this run.
void WarnOnce(const std::string& problem);

}  // namespace RowPlaceholder
