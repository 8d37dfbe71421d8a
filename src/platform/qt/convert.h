#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/canvas.h"

class QInputEvent;
class QKeyEvent;

// Between the editor's values and Qt's. y grows downward in Qt; the flip happens here and nowhere else.
namespace kv::qt {

/// Bytes that are no UTF-8, as in an old file name, survive the way there and back.
QString toQt(std::string_view text);
std::string fromQt(const QString& text);
/// Turns a tilde into Qt's mnemonic mark, and keeps an ampersand plain.
QString withMnemonic(std::string_view text);

inline QColor toQt(Color color) {
    return {color.red, color.green, color.blue};
}

/// `height` is that of the window or screen in which the point or rectangle lies.
inline QPoint toQt(Point point, int height) {
    return {point.x, height - 1 - point.y};
}
inline Point fromQt(QPoint point, int height) {
    return {point.x(), height - 1 - point.y()};
}
inline QRect toQt(const Rect& rect, int height) {
    return {rect.left, height - rect.top, rect.width(), rect.height()};
}
inline Rect fromQt(const QRect& rect, int height) {
    return Rect::at({rect.x(), height - rect.y() - rect.height()}, {rect.width(), rect.height()});
}

QRect toScreen(const Rect& rect);
Rect fromScreen(const QRect& rect);

QFont toQt(FontView font);
Font fromQt(const QFont& font);

InputState inputState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
KeyDown fromQt(const QKeyEvent& event);

/// A PNG file of resources/images, named without its extension; null when there is none of that name.
QImage builtInImage(const QString& name);
/// The same together with its "@2x" twin for dense screens.
QIcon builtInIcon(const QString& name);

/// Writes the part of the pixels, stretched to `target`, that lies inside `clip` into an RGB32 image.
void drawInto(QImage& image, const PixelView& pixels, const Rect& target, const Rect& clip);

}  // namespace kv::qt
