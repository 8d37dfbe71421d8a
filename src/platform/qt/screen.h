#pragma once

class QWindow;

namespace kv::qt {

/// Makes `screenColors` report this number. Qt cannot paint on a real 256-colour screen, so tests ask for one
/// here.
void pretendScreenColors(int colors);

/// The X desktop's root window, or null on another platform. A window that names it as its transient parent
/// floats above all windows of the program, and the desktop minimises it on its own.
QWindow* rootWindow();

}  // namespace kv::qt
