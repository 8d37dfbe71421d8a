#pragma once

#include <string>
#include <vector>

#include "picture/bitmap.h"

namespace kv {

/// True when one of the dragged files is of a type that the editor reads.
bool holdsPicture(const std::vector<std::string>& paths);

/// Opens each picture in a window of its own, and passes over the other files.
void openDroppedFiles(const std::vector<std::string>& paths);

/// The first picture among the files in gray or 24-bit colour, to become the free stamp; none if it is
/// unreadable.
Bitmap loadDroppedStamp(const std::vector<std::string>& paths);

}  // namespace kv
