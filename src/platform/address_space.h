#pragma once

#include <cstdint>

namespace kv {

/// True while the process could take `bytes` more of memory: within its limit of address space and within
/// the system's limit of memory promised to processes. Nothing stays taken, and no page is touched.
bool hasRoomFor(std::int64_t bytes);

}  // namespace kv
