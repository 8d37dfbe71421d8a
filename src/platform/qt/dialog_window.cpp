#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUiLoader>

#include "platform/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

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

QWidget* loadTemplate(int dialogId) {
    const QDir templates(":/dialogs");
    const QStringList names = templates.entryList({QString("%1-*.ui").arg(dialogId)});
    QFile file(templates.filePath(names.value(0)));
    QWidget* root = file.open(QIODevice::ReadOnly) ? TemplateLoader::instance().load(&file) : nullptr;
    if (!root) return nullptr;
    for (auto* box : root->findChildren<QDialogButtonBox*>()) nameButtons(box);
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (control->objectName().startsWith("id")) connectControl(control);
    }
    return root;
}

}  // namespace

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
    while (const std::unique_ptr<QLayoutItem> old{host->layout()->takeAt(0)}) old->widget()->hide();
    if (QWidget* widget = widgetOf(page)) {
        host->layout()->addWidget(widget);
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
