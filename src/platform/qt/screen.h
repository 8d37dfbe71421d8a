#pragma once

namespace kv::qt {

/// Makes `screenColors` report this number. Qt cannot paint on a real 256-colour screen, so tests ask for one
/// here.
void pretendScreenColors(int colors);

}  // namespace kv::qt
