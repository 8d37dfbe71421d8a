#include "platform/desktop.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QSemaphore>
#include <QStyleOptionToolButton>
#include <QThreadPool>
#include <QTranslator>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/address_space.h"
#include "platform/font.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/input_filter.h"
#include "platform/qt/queue.h"
#include "platform/qt/screen.h"

namespace kv {
namespace {

int pretendedColors = 0;

/// While Qt connects, its only fatal error is a missing display, about which it would write a page and abort.
class QuietConnecting {
public:
    QuietConnecting() : previous_(qInstallMessageHandler(report)) {}
    void done() const { qInstallMessageHandler(previous_); }

private:
    static void report(QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg) return;
        std::fputs("kestrovane: cannot open a display\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }

    QtMessageHandler previous_;
};

/// A template gives a window this property when its buttons of text and its group titles must leave little
/// room beside the text, as in a narrow column.
constexpr const char* kCompact = "compact";

bool isCompact(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget->property(kCompact).toBool()) return true;
    }
    return false;
}

/// The desktop's style, without the dated pictures that Qt would put on OK and Cancel.
class PlainButtonStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, result);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (!isCompact(widget)) return size;
        // For both the contents already hold the text with a blank on either side; a button adds its frame.
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (type == CT_ToolButton && button && button->toolButtonStyle == Qt::ToolButtonTextOnly)
            size.setWidth(std::min(size.width(), contents.width() + 2 * pixelMetric(PM_DefaultFrameWidth)));
        if (type == CT_GroupBox) size.setWidth(std::min(size.width(), contents.width()));
        return size;
    }
};

/// Only its buttons answer it. The close button of its window gives the Cancel that it has no button for.
class DecisionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (event->spontaneous()) return done(Cancel);
        QMessageBox::closeEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Cancel)) QMessageBox::keyPressEvent(event);
    }
};

/// The pictures of the boxes' three kinds, made at the start. Qt would make them afresh for every box from
/// the desktop's theme, and that takes memory, which may have run out when the box is the one to say so.
enum BoxIcon { kErrorIcon, kInformationIcon, kQuestionIcon, kBoxIcons };
constexpr QStyle::StandardPixmap kStandardIcons[kBoxIcons] = {
    QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion};
const std::array<QPixmap, kBoxIcons>* boxIcons = nullptr;

BoxIcon iconOf(BoxStyle style) {
    switch (style) {
        case BoxStyle::Error:
        case BoxStyle::ErrorYesNo: return kErrorIcon;
        case BoxStyle::Information: return kInformationIcon;
        default: return kQuestionIcon;
    }
}

/// A box with its buttons takes about a megabyte, and the windows behind it may be repainted meanwhile.
constexpr std::int64_t kRoomForBox = 8 << 20;

std::unique_ptr<QMessageBox> makeBox(std::string_view title, std::string_view text, BoxStyle style) {
    auto box = style == BoxStyle::Decision ? std::make_unique<DecisionBox>(qt::dialogOwner())
                                           : std::make_unique<QMessageBox>(qt::dialogOwner());
    box->setWindowTitle(qt::toQt(title));
    box->setTextFormat(Qt::PlainText);
    box->setText(qt::toQt(text));
    if (boxIcons) box->setIconPixmap((*boxIcons)[iconOf(style)]);
    const bool asks = style != BoxStyle::Error && style != BoxStyle::Information;
    box->setStandardButtons(asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    box->setDefaultButton(asks ? QMessageBox::Yes : QMessageBox::Ok);
    // Qt's own allowance for the title is too small for a bar with an icon and three buttons.
    qt::reserveTitleRoom(*box);
    return box;
}

/// Where no box can be had, the message goes where it takes no memory, and the answer is the one that
/// changes nothing.
Answer tellWithoutBox(std::string_view title, std::string_view text, BoxStyle style) {
    for (const std::string_view part :
         {std::string_view("kestrovane: "), title, std::string_view(": "), text, std::string_view("\n")}) {
        std::fwrite(part.data(), 1, part.size(), stderr);
    }
    beep();
    switch (style) {
        case BoxStyle::Error:
        case BoxStyle::Information: return Answer::Yes;
        case BoxStyle::Decision: return Answer::Cancel;
        default: return Answer::No;
    }
}

/// A `Font` is never underlined or struck out. The sample takes the room of the group that offers both.
void removeEffects(const QFontDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    const QList<QGroupBox*> groups = dialog.findChildren<QGroupBox*>();
    if (!grid || groups.size() != 2 || !groups[0]->findChild<QCheckBox*>()) return;
    QGroupBox* effects = groups[0];
    QGroupBox* sample = groups[1];

    int row = 0;
    int unused = 0;
    grid->getItemPosition(grid->indexOf(effects), &row, &unused, &unused, &unused);
    sample->setMinimumHeight(effects->sizeHint().height());
    effects->hide();
    grid->addWidget(sample, row, 0, 1, grid->columnCount());
}

/// Qt splits a large fill, conversion or scaling over its global pool of threads, and waits until every part
/// is done. A part handed to a thread that could not start, as when the address space has run out, is never
/// done, and painting stops for good. So the pool starts its threads now, while they can start, and keeps
/// them: it starts no more than it has, and never lets one end.
void keepHelperThreads() {
    // Few: the editor's own loops do the heavy work, and each of these holds its stack for good.
    constexpr int kThreads = 2;
    // Long enough for any thread to start, short enough not to hold up a start that could not have them.
    constexpr int kStartMilliseconds = 5000;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    pool->setMaxThreadCount(kThreads);
    // Each waits until all have started, so that each gets a thread of its own.
    const auto started = std::make_shared<QSemaphore>();
    const auto go = std::make_shared<QSemaphore>();
    for (int i = 0; i < kThreads; ++i) {
        pool->start([started, go] {
            started->release();
            go->acquire();
        });
    }
    started->tryAcquire(kThreads, kStartMilliseconds);
    go->release(kThreads);
}

}  // namespace

struct Desktop::Connection {
    // Qt gets none of the real arguments: it would take a picture named "-style" for an option of its own.
    int argumentCount = 1;
    char programName[11] = "kestrovane";
    char* arguments[2] = {programName, nullptr};
    QuietConnecting connecting;
    QApplication application{argumentCount, arguments};
    qt::InputFilter inputFilter;
    std::array<QPixmap, kBoxIcons> boxIcons;
};

Desktop::Desktop() : connection_(std::make_unique<Connection>()) {
    connection_->connecting.done();
    // Qt takes over the user's locale, in which stored numbers could get a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setStyle(new PlainButtonStyle);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(qt::builtInIcon("program-icon"));
    const QStyle* style = QApplication::style();
    const int iconSide = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    for (int icon = 0; icon < kBoxIcons; ++icon)
        connection_->boxIcons[icon] = style->standardIcon(kStandardIcons[icon]).pixmap(iconSide, iconSide);
    boxIcons = &connection_->boxIcons;
    connection_->application.installEventFilter(&connection_->inputFilter);
    keepHelperThreads();
}

Desktop::~Desktop() {
    boxIcons = nullptr;
    qt::discard([](const Event&) { return true; });
}

Size screenSize() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
}

Rect screenAround(Point point) {
    const QScreen* screen = QGuiApplication::screenAt(qt::toScreen(Rect::at(point, {1, 1})).topLeft());
    return qt::fromScreen((screen ? screen : QGuiApplication::primaryScreen())->geometry());
}

int screenColors() {
    return pretendedColors > 0 ? pretendedColors
                               : 1 << std::min(QGuiApplication::primaryScreen()->depth(), 24);
}

void qt::pretendScreenColors(int colors) {
    pretendedColors = colors;
}

Color dialogBackground() {
    const QColor color = QApplication::palette().window().color();
    return Color::rgb(color.red(), color.green(), color.blue());
}

void setDesktopLanguage(std::string_view language) {
    if (language == "en") return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load("qtbase_" + qt::toQt(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

InputState currentInput() {
    return qt::inputState(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
}

void beep() {
    QApplication::beep();
}

WaitPointer::WaitPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitPointer::~WaitPointer() {
    QApplication::restoreOverrideCursor();
}

Answer runMessageBox(std::string_view title, std::string_view text, BoxStyle style) {
    // Qt reports an allocation that fails by throwing, and its widgets cannot survive that: so no box is
    // begun without room for it. Should making it throw all the same, the pictures matter more than whatever
    // Qt is left with.
    if (!hasRoomFor(kRoomForBox)) return tellWithoutBox(title, text, style);
    std::unique_ptr<QMessageBox> box;
    try {
        box = makeBox(title, text, style);
    } catch (const std::bad_alloc&) {
        return tellWithoutBox(title, text, style);
    }
    switch (qt::runModal(*box)) {
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default: return Answer::Yes;
    }
}

std::string desktopFontFace() {
    return qt::fromQt(QApplication::font().family());
}

FontMetrics findFontMetrics(FontView font) {
    const QFontMetrics metrics(qt::toQt(font));
    return {metrics.height(), metrics.descent()};
}

int textWidth(FontView font, std::string_view text) {
    return QFontMetrics(qt::toQt(font)).horizontalAdvance(qt::toQt(text));
}

std::optional<Font> showFontDialog(FontView initial) {
    QFont font = qt::toQt(initial);
    // The dialog needs the real names: it offers no bold for an alias such as "Sans Serif", and would take a
    // family's first style for "Book".
    const QFontInfo real(font);
    font.setFamily(real.family());
    font.setStyleName(real.styleName());
    QFontDialog dialog(font, qt::dialogOwner());
    removeEffects(dialog);
    if (qt::runModal(dialog) != QDialog::Accepted) return std::nullopt;
    return qt::fromQt(dialog.selectedFont());
}

}  // namespace kv
