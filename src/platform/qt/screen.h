#pragma once

#include <QMargins>

class QWidget;
class QWindow;

namespace kv::qt {

/// Makes `screenColors` report this number. Qt cannot paint on a real 256-colour screen, so tests ask for one
/// here.
void pretendScreenColors(int colors);

/// The X desktop's root window, or null on another platform. A window that names it as its transient parent
/// floats above all windows of the program, and the desktop minimises it on its own.
QWindow* rootWindow();

/// The title bar and borders that the window manager puts around a top-level window. Before the window is
/// first shown the window manager is asked what they will be, so that it can be placed by its frame at once;
/// one that does not answer tells them a moment after the window is shown, and they are waited for then.
/// Nothing where no window manager says.
QMargins frameExtents(QWidget* window);

/// Tells the window manager that a window that is about to be shown is modal, so that it keeps the window's
/// owner from taking the keyboard and the front. Qt is not told: it would drop the input for the other
/// windows.
void markModal(QWidget* window);

}  // namespace kv::qt
