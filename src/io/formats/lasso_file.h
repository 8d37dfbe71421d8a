#pragma once

#include <cstdio>
#include <optional>

#include "picture/point_list.h"

namespace kv {

/// Reads a lasso's path from a seekable stream that stands at the start of the file. Nothing for another kind
/// of file, a damaged one, a path that begins with a separator or reaches beyond `kMaxPathCoordinate`, or
/// when memory runs out.
std::optional<PointList> readLassoFile(std::FILE* stream);

[[nodiscard]] bool writeLassoFile(std::FILE* stream, const PointList& path);

}  // namespace kv
