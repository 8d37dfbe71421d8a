/*
 * Converts text, rectangles, fonts, key events and pixels between the editor's types and Qt's.
 * Text and screen rectangles have a function for each direction, the second undoing the first; the
 * font functions pass their names through the text pair. No state is kept here: screen, fonts and
 * mouse buttons are asked of Qt at each call, so the application object must exist first. Drawing
 * goes from `drawInto`, which clips and picks the depth, through `drawRows` to `rgbAt`, and these
 * two check no ranges themselves.
 */
#include "platform/qt/convert.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QScreen>

namespace kv::qt {
namespace {

/// A stray byte travels as the lone surrogate at this offset, which no valid text holds.
constexpr char16_t kStrayByteBase = 0xDC00;

/// The length of the valid UTF-8 character at the start of the text, or 0.
std::size_t characterLength(std::string_view text) {
    // Tries the shortest prefix first, so it can't swallow a second character: for the bytes C3
    // A9, length 1 is invalid and length 2 is the answer.
    for (std::size_t length = 1; length <= std::min<std::size_t>(4, text.size()); ++length) {
        if (QByteArrayView(text.data(), length).isValidUtf8()) return length;
    }
    return 0;
}

VirtualKey virtualKey(int key) {
    // Relies on `VirtualKey` numbering its F1 to F24 consecutively, as Qt does.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VirtualKey(int(VirtualKey::F1) + key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace: return VirtualKey::Backspace;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; the Shift still shows in the modifiers.
        case Qt::Key_Backtab: return VirtualKey::Tab;
        case Qt::Key_Return: return VirtualKey::Newline;
        case Qt::Key_Pause: return VirtualKey::Pause;
        case Qt::Key_Escape: return VirtualKey::Esc;
        case Qt::Key_Space: return VirtualKey::Space;
        case Qt::Key_PageUp: return VirtualKey::PageUp;
        case Qt::Key_PageDown: return VirtualKey::PageDown;
        case Qt::Key_End: return VirtualKey::End;
        case Qt::Key_Home: return VirtualKey::Home;
        case Qt::Key_Print: return VirtualKey::Print;
        case Qt::Key_Insert: return VirtualKey::Insert;
        case Qt::Key_Delete: return VirtualKey::Delete;
        case Qt::Key_Enter: return VirtualKey::Enter;
        case Qt::Key_Left: return VirtualKey::Left;
        case Qt::Key_Up: return VirtualKey::Up;
        case Qt::Key_Right: return VirtualKey::Right;
        case Qt::Key_Down: return VirtualKey::Down;
        default: return VirtualKey::None;
    }
}

/// `hasFamily` alone denies generic names such as "Monospace", and overlooks whatever follows a foundry's
/// name in brackets.
bool isInstalled(const QString& family) {
    return (!family.contains('[') && QFontDatabase::hasFamily(family)) ||
           QFontDatabase::families().contains(family);
}

QRect primaryScreen() {
    return QGuiApplication::primaryScreen()->geometry();
}

template <int BitsPerPixel>
QRgb rgbAt(const std::uint8_t* row, std::int64_t x, const Color* palette) {
    if constexpr (BitsPerPixel == 24) {
        // The bytes of a pixel lie in the order blue, green, red.
        return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    } else {
        // With one bit per pixel the highest bit is the leftmost: x = 10 reads byte 1, shifted
        // right by 5.
        const Color color = palette[BitsPerPixel == 8 ? row[x] : (row[x / 8] >> (7 - x % 8)) & 1];
        return qRgb(color.red, color.green, color.blue);
    }
}

// `area` must be non-empty and lie inside both `target` and the image, or the row pointers leave
// their buffers.
template <int BitsPerPixel>
void drawRows(QImage& image, const PixelView& pixels, const Rect& target, const Rect& area) {
    const bool stretched = target.width() != pixels.size.width;
    const std::int64_t first = area.left - target.left;
    const int width = area.width();
    for (int y = area.bottom; y < area.top; ++y) {
        // Rows of the source count from the bottom, as y does. Shrinking 100 rows to 50, the
        // target's row 49 takes source row 98. The product is formed in 64 bits, since it can
        // exceed an int.
        const std::int64_t sourceY = std::int64_t{y - target.bottom} * pixels.size.height / target.height();
        const std::uint8_t* from = pixels.bits + sourceY * pixels.bytesPerRow;
        QRgb* to = reinterpret_cast<QRgb*>(image.scanLine(image.height() - 1 - y)) + area.left;
        if (stretched) {
            for (int x = 0; x < width; ++x) {
                to[x] = rgbAt<BitsPerPixel>(from, (first + x) * pixels.size.width / target.width(),
                                            pixels.palette);
            }
        } else {
            // At equal widths the column needs no division per pixel; the height may still be
            // stretched, as `sourceY` is scaled in either case.
            for (int x = 0; x < width; ++x) to[x] = rgbAt<BitsPerPixel>(from, first + x, pixels.palette);
        }
    }
}

}  // namespace

QString toQt(std::string_view text) {
    if (QByteArrayView(text.data(), text.size()).isValidUtf8())
        return QString::fromUtf8(text.data(), text.size());
    QString result;
    // Valid characters are copied whole and each stray byte becomes one code unit, so 0xE9 on its
    // own turns into U+DCE9.
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        result += length > 0 ? QString::fromUtf8(text.data(), length)
                             : QString(QChar(kStrayByteBase + std::uint8_t(text[0])));
        // A stray byte has length 0 but must still be consumed, or the loop would never end.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

std::string fromQt(const QString& text) {
    std::string result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate right after a high one is the second half of an ordinary pair, such as
        // an emoji's, and stays in the run that is converted as text.
        if (!text[i].isLowSurrogate() || (i > 0 && text[i - 1].isHighSurrogate())) continue;
        // Flushes the text since the last stray byte, then restores the byte itself: 0xDCE9 -
        // 0xDC00 = 0xE9.
        result += text.mid(start, i - start).toStdString() + char(text[i].unicode() - kStrayByteBase);
        start = i + 1;
    }
    return result + text.mid(start).toStdString();
}

QString withMnemonic(std::string_view text) {
    // Ampersands are doubled before any tilde becomes one, or the new marks would be doubled too.
    // Splitting at double tildes keeps those out of the replacement, and the join puts a single
    // literal tilde there: "R&D ~List~~" gives "R&&D &List~".
    QStringList pieces = toQt(text).replace("&", "&&").split("~~");
    return pieces.replaceInStrings("~", "&").join('~');
}

QRect toScreen(const Rect& rect) {
    // Flips within the primary screen's height first, then shifts by its corner; `fromScreen`
    // undoes the two in reverse order.
    return toQt(rect, primaryScreen().height()).translated(primaryScreen().topLeft());
}

Rect fromScreen(const QRect& rect) {
    return fromQt(rect.translated(-primaryScreen().topLeft()), primaryScreen().height());
}

QFont toQt(FontView font) {
    constexpr int kLargestSize = 4000;
    // Qt accepts no point size of zero or less.
    const int size = std::clamp(font.size, 1, kLargestSize);
    const QString face = toQt(font.face);
    // The family is the longest run of words that is installed; the rest names the style.
    for (qsizetype end = face.size(); end > 0; end = face.lastIndexOf(' ', end - 1)) {
        const QString family = face.left(end);
        if (!isInstalled(family)) continue;
        if (end == face.size()) return {family, size};
        // When the family lacks that style, the search goes on with a shorter family name; if
        // nothing fits, the application's own family is used at the requested size.
        if (const QString style = face.mid(end + 1); QFontDatabase::styles(family).contains(style)) {
            return QFontDatabase::font(family, style, size);
        }
    }
    return {QApplication::font().family(), size};
}

Font fromQt(const QFont& font) {
    const QString style = QFontDatabase::styleString(font);
    // A plain style is left out of the name, whether it is the one the family gives by default or
    // another of normal weight, upright and not condensed. Any other is appended after a space,
    // where `toQt` looks for it.
    const bool regular = style == QFontDatabase::styleString(QFontInfo(QFont(font.family()))) ||
                         (font.weight() == QFont::Normal && !font.italic() && !style.contains("Condensed"));
    return {fromQt(regular ? font.family() : font.family() + ' ' + style), int(font.pointSizeF())};
}

InputState inputState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    return {.shift = modifiers.testFlag(Qt::ShiftModifier),
            .ctrl = modifiers.testFlag(Qt::ControlModifier),
            .alt = modifiers.testFlag(Qt::AltModifier),
            .button1 = buttons.testFlag(Qt::LeftButton),
            .button2 = buttons.testFlag(Qt::RightButton)};
}

KeyDown fromQt(const QKeyEvent& event) {
    // Space is excluded, so it arrives only as a virtual key. Qt's codes for letters are those of
    // the capitals, so the A key gives 'A' with or without Shift.
    const bool ascii = event.key() > Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde;
    KeyDown press{virtualKey(event.key()), ascii ? char(event.key()) : '\0',
                  inputState(event.modifiers(), QGuiApplication::mouseButtons())};
    // Window systems differ on whether a modifier's own event already counts it.
    const bool down = event.type() != QEvent::KeyRelease;
    if (event.key() == Qt::Key_Shift) press.keys.shift = down;
    if (event.key() == Qt::Key_Control) press.keys.ctrl = down;
    if (event.key() == Qt::Key_Alt) press.keys.alt = down;
    return press;
}

QImage builtInImage(const QString& name) {
    // Given a file name, Qt would load all its image plug-ins to guess the format.
    QFile file(":/images/" + name + ".png");
    // A missing file yields a null image, which callers can test for.
    return file.open(QIODevice::ReadOnly) ? QImage::fromData(file.readAll(), "PNG") : QImage();
}

QIcon builtInIcon(const QString& name) {
    QIcon icon(QPixmap::fromImage(builtInImage(name)));
    if (qApp->devicePixelRatio() > 1) icon.addPixmap(QPixmap::fromImage(builtInImage(name + "@2x")));
    return icon;
}

void drawInto(QImage& image, const PixelView& pixels, const Rect& target, const Rect& clip) {
    // A non-empty `area` also proves that `target` has a width and a height, by which `drawRows`
    // divides.
    const Rect area = target.intersected(clip).intersected({0, 0, image.width(), image.height()});
    if (!pixels.bits || area.empty()) return;
    switch (pixels.bitsPerPixel) {
        case 1: return drawRows<1>(image, pixels, target, area);
        case 8: return drawRows<8>(image, pixels, target, area);
        // Every depth other than 1 and 8 is read as three bytes per pixel, without the palette.
        default: return drawRows<24>(image, pixels, target, area);
    }
}

}  // namespace kv::qt
