#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUiLoader>
#include <QWindow>

#include "platform/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"
#include "platform/qt/screen.h"

namespace kv::qt {
namespace {

/// Makes a template's root and its spin boxes our own widgets.
class TemplateLoader : public QUiLoader {
public:
    static TemplateLoader& instance() {
        static QPointer<TemplateLoader> loader;
        if (!loader) {
            // A new loader would load every Designer plug-in it finds, and their libraries, at every start.
            const QStringList paths = QCoreApplication::libraryPaths();
            QCoreApplication::setLibraryPaths({});
            loader = new TemplateLoader;
            QCoreApplication::setLibraryPaths(paths);
        }
        return *loader;
    }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        QWidget* widget = !parent                   ? new DialogWidget
                          : className == "QSpinBox" ? new SpinBox(parent)
                                                    : QUiLoader::createWidget(className, parent, name);
        widget->setObjectName(name);
        return widget;
    }

private:
    TemplateLoader() : QUiLoader(QCoreApplication::instance()) { setTranslationEnabled(false); }
};

/// A button box orders its buttons as the desktop likes. Its template gives their ids as properties.
void nameButtons(QDialogButtonBox* box) {
    constexpr std::pair<QDialogButtonBox::StandardButton, const char*> kIdProperties[] = {
        {QDialogButtonBox::Ok, "okId"},
        {QDialogButtonBox::Cancel, "cancelId"},
        {QDialogButtonBox::Apply, "applyId"},
        {QDialogButtonBox::RestoreDefaults, "defaultsId"},
    };
    for (const auto& [which, property] : kIdProperties) {
        QPushButton* button = box->button(which);
        if (!button) continue;
        button->setObjectName(nameOfId(box->property(property).toInt()));
        button->setDefault(which == QDialogButtonBox::Ok);
    }
}

/// A template is named for its dialog's number. The folder is looked through once, not at the loading of each
/// of the templates that the start needs.
QString templatePath(int dialogId) {
    static const QHash<int, QString> paths = [] {
        QHash<int, QString> found;
        const QDir templates(":/dialogs");
        for (const QString& name : templates.entryList({"*-*.ui"})) {
            bool numbered = false;
            const int id = name.section('-', 0, 0).toInt(&numbered);
            if (numbered && !found.contains(id)) found.insert(id, templates.filePath(name));
        }
        return found;
    }();
    return paths.value(dialogId);
}

QWidget* loadTemplate(int dialogId) {
    QFile file(templatePath(dialogId));
    QWidget* root = file.open(QIODevice::ReadOnly) ? TemplateLoader::instance().load(&file) : nullptr;
    if (!root) return nullptr;
    for (auto* box : root->findChildren<QDialogButtonBox*>()) nameButtons(box);
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (control->objectName().startsWith("id")) connectControl(control);
    }
    return root;
}

/// The width that the title of a top-level window takes up in the window manager's bar: the title in about
/// the desktop's font made bold, beside an icon and three buttons, each about as wide as the bar is high, and
/// the padding between and around them.
int titleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int barHeight = metrics.height() + 6;
    return metrics.horizontalAdvance(title) + 6 * barHeight;
}

/// Takes no height, and no spacing either, as it is empty.
class TitleRoom : public QSpacerItem {
public:
    TitleRoom() : QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
};

}  // namespace

void reserveTitleRoom(QWidget& window) {
    QLayout* layout = window.layout();
    if (!layout) return;
    TitleRoom* room = nullptr;
    for (int i = 0; !room && i < layout->count(); ++i) room = dynamic_cast<TitleRoom*>(layout->itemAt(i));
    if (!room) {
        room = new TitleRoom;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
        } else {
            layout->addItem(room);
        }
    }
    const QMargins margins = layout->contentsMargins();
    const int width = titleBarWidth(window.windowTitle()) - margins.left() - margins.right();
    room->changeSize(std::max(width, 0), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    settleLayout(&window);
}

bool DialogWidget::event(QEvent* event) {
    if (isWindow()) {
        switch (event->type()) {
            case QEvent::Close:
                windowOf(this).post(Close{});
                event->ignore();
                return true;
            case QEvent::WindowActivate: windowOf(this).post(Activated{}); break;
            case QEvent::Move:
            case QEvent::Resize: windowOf(this).post(Moved{}); break;
            case QEvent::WindowTitleChange: reserveTitleRoom(*this); break;
            case QEvent::Show:
                // The desktop minimises a window that is transient for another together with that one.
                // Transient for the desktop, it still floats above the program's windows. Made as early as
                // the loading, its native window cost the main window the keyboard for a moment at the start.
                if (QWindow* desktop = rootWindow(); desktop && windowType() == Qt::Tool)
                    windowHandle()->setTransientParent(desktop);
                break;
            case QEvent::WindowStateChange:
                // A floating window that the user minimises is hidden until the editor shows it again, which
                // restores it.
                if (windowType() == Qt::Tool) {
                    QTimer::singleShot(0, this, [this] {
                        if (isMinimized()) hide();
                    });
                }
                break;
            default: break;
        }
    }
    return QWidget::event(event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape: return windowOf(this).post(fromQt(*event));
        case Qt::Key_Return:
        case Qt::Key_Enter: return pressEnter();
        default: event->ignore();
    }
}

void DialogWidget::pressEnter() {
    QWidget* focus = window()->focusWidget();
    if (focus && focus->property(kTakesEnter).toBool()) return notifyDialog(focus, Notification::Entered);
    if (auto* button = qobject_cast<QPushButton*>(focus)) return button->click();
    for (auto* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->window() == window())
            return button->click();
    }
}

}  // namespace kv::qt

namespace kv {

using qt::DialogWidget;
using qt::widgetOf;

DialogWindow DialogWindow::load(int dialogId, Kind kind) {
    QWidget* root = qt::loadTemplate(dialogId);
    if (!root) return {};
    switch (kind) {
        case Kind::Modal: root->setParent(qt::dialogOwner(), Qt::Dialog); break;
        case Kind::Floating: root->setParent(qt::MainWidget::instance(), Qt::Tool); break;
        case Kind::Embedded: root->setParent(qt::MainWidget::instance()); break;
    }
    root->setAttribute(Qt::WA_ShowWithoutActivating, kind == Kind::Floating);
    if (kind != Kind::Embedded) qt::reserveTitleRoom(*root);
    root->hide();
    return DialogWindow(qt::windowOf(root));
}

Window DialogWindow::item(int id) const {
    return *this ? qt::windowOf(widgetOf(*this)->findChild<QWidget*>(qt::nameOfId(id))) : Window();
}

Button DialogWindow::addIconButton(int placeholderId, int id, std::string_view icon, Size size, int row,
                                   int column) const {
    QWidget* placeholder = widgetOf(item(placeholderId));
    auto* grid = placeholder ? qobject_cast<QGridLayout*>(placeholder->layout()) : nullptr;
    if (!grid) return Button();

    constexpr int kIconSide = 32;
    auto* button = new QToolButton(placeholder);
    button->setObjectName(qt::nameOfId(id));
    button->setIcon(qt::builtInIcon(qt::toQt(icon)));
    button->setIconSize({kIconSide, kIconSide});
    button->setFixedSize(size.width, size.height);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(button, row, column);
    qt::connectControl(button);
    return Button(qt::windowOf(button));
}

void DialogWindow::setPage(const Window& page) const {
    QWidget* host = widgetOf(*this);
    if (!host) return;
    // The room for the title stays.
    QLayout* layout = host->layout();
    for (int i = layout->count(); i-- > 0;) {
        if (QWidget* old = layout->itemAt(i)->widget()) {
            delete layout->takeAt(i);
            old->hide();
        }
    }
    if (QWidget* widget = widgetOf(page)) {
        layout->addWidget(widget);
        widget->show();
    }
    qt::settleLayout(host);
}

void DialogWindow::captureKeys() const {
    if (auto* dialog = widgetOf<DialogWidget>(*this)) dialog->capturesKeys = true;
}

void DialogWindow::dropWaitingInput(int most) const {
    const QWidget* dialog = widgetOf(*this);
    if (!dialog) return;
    qt::discard(
        [&](const Event& event) {
            const QWidget* target = widgetOf(event.window);
            return target && (target == dialog || dialog->isAncestorOf(target)) &&
                   isOneOf<MouseMove, MouseLeave, ButtonDown, ButtonUp, KeyDown, KeyUp, Command, Held,
                           ControlEvent>(event.message);
        },
        most);
}

int DialogWindow::runModal() const {
    const QPointer<DialogWidget> dialog = widgetOf<DialogWidget>(*this);
    if (!dialog) return 0;
    qt::runModal(dialog, [&] { return dialog && !dialog->result; });
    return dialog ? *dialog->result : 0;
}

void DialogWindow::dismiss(int result) const {
    if (auto* dialog = widgetOf<DialogWidget>(*this)) {
        dialog->result = result;
        dialog->hide();
    }
}

}  // namespace kv
