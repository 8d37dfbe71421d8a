/*
 * Lays out the main window as a grid with the client area in the stretching cell, and turns what
 * Qt reports about the window and its child frames into posted messages. A newly active child goes
 * from the backdrop's signal into `current_` and is sent `Activated`; closing and minimising
 * arrive as Qt events. `MainFrame` reaches the same widgets from outside through its handle.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMdiArea>
#include <QPainter>
#include <QTimer>

#include "platform/qt/convert.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"

namespace kv::qt {

/// The client area, with the logo and a line of text behind the child frames.
class Backdrop : public QMdiArea {
public:
    Backdrop() {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setActivationOrder(ActivationHistoryOrder);
        // Without this, Qt would maximize the child that is activated after a maximized one.
        setOption(DontMaximizeSubWindowOnActivation);
    }

    QImage logo;
    Point logoCorner;
    QString line;
    Point lineStart;
    QFont lineFont;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        const int height = viewport()->height();
        painter.fillRect(event->rect(), palette().window());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(toQt(Rect::at(logoCorner, {logo.width(), logo.height()}), height), logo);
        painter.setFont(lineFont);
        painter.drawText(toQt(lineStart, height), line);
    }
};

namespace {

MainWidget* mainWidget = nullptr;

}  // namespace

// The backdrop has no parent until `addWidget` puts it under the central widget. Spare room goes
// to its row and column, so what is docked around it takes only the size it asks for.
MainWidget::MainWidget() : backdrop_(new Backdrop) {
    mainWidget = this;
    attachMenuBar(this, menuBar());
    setCentralWidget(new QWidget);
    auto* grid = new QGridLayout(centralWidget());
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(backdrop_, 0, 1);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(1, 1);

    // Qt also reports when the whole window gains or loses the keyboard; the current child stays the same
    // then.
    connect(backdrop_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* activated) {
        auto* child = dynamic_cast<ChildWidget*>(activated);
        // Null comes when no child is active any more, and leaves `current_` as it is.
        if (!child || child == current_ || child->isHidden()) return;
        // Qt's own key for the next frame leaves a maximized one as it is; `select` restores it.
        if (current_ && current_->isMaximized()) {
            // Waits until Qt has finished this activation. By then another child may be current,
            // and a child destroyed meanwhile cancels the call, being its context. Otherwise the
            // child gets a second `Activated`, after `select`.
            QTimer::singleShot(0, child, [this, child] {
                if (child != current_) return;
                child->select();
                windowOf(child).post(Activated{});
            });
        }
        // Set only now, because the check above needs the child that was current before.
        current_ = child;
        windowOf(child).post(Activated{.byClick = QApplication::mouseButtons().testFlag(Qt::LeftButton)});
    });
}

MainWidget::~MainWidget() {
    // Qt destroys the child widgets after this class's own members, and an activation signalled
    // then would reach the lambda, which uses `current_`.
    backdrop_->disconnect(this);
    mainWidget = nullptr;
}

MainWidget* MainWidget::instance() {
    return mainWidget;
}

QMdiArea* MainWidget::area() const {
    return backdrop_;
}

void MainWidget::closeEvent(QCloseEvent* event) {
    // The event is refused below, so closing is left to whoever handles the message.
    windowOf(this).post(Close{});
    event->ignore();
}

void MainWidget::changeEvent(QEvent* event) {
    // The desktop minimises the floating windows on their own, so they go and come back with this one here.
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // A panel that is hidden already is not noted, so it stays hidden when the window
                // comes back.
                if (child->windowType() != Qt::Tool || !child->isVisible()) continue;
                child->hide();
                hiddenPanels_.emplace_back(child);
            }
        } else {
            // Other changes of state, such as maximizing, come here too and normally find the list
            // empty. A panel destroyed meanwhile has become null.
            for (const QPointer<QWidget>& panel : std::exchange(hiddenPanels_, {})) {
                if (panel) panel->show();
            }
        }
    }
    QMainWindow::changeEvent(event);
}

}  // namespace kv::qt

namespace kv {

using qt::MainWidget;
using qt::widgetOf;

MainFrame MainFrame::create(std::string_view title) {
    MainFrame frame(qt::windowOf(new MainWidget));
    frame.setText(title);
    return frame;
}

void MainFrame::dock(const Window& left, const Window& bottom) const {
    const auto* main = widgetOf<MainWidget>(*this);
    if (!main) return;
    auto* grid = static_cast<QGridLayout*>(main->centralWidget()->layout());
    if (left) grid->addWidget(widgetOf(left), 0, 0);
    if (bottom) grid->addWidget(widgetOf(bottom), 1, 0, 1, 2);
    // Qt hides a widget when its parent changes, so showing comes after placing.
    left.setVisible(true);
    bottom.setVisible(true);
}

void MainFrame::setBackdrop(const PixelView& logo, Point logoCorner, std::string_view line, Point lineStart,
                            FontView font) const {
    if (!*this) return;
    qt::Backdrop& backdrop = *widgetOf<MainWidget>(*this)->backdrop();
    const Rect whole = Rect::at({}, logo.size);
    backdrop.logo = QImage(whole.width(), whole.height(), QImage::Format_RGB32);
    qt::drawInto(backdrop.logo, logo, whole, whole);
    backdrop.logoCorner = logoCorner;
    backdrop.line = qt::toQt(line);
    backdrop.lineStart = lineStart;
    backdrop.lineFont = qt::toQt(font);
    // Painting is done on the viewport, so updating the area itself would not repaint it.
    backdrop.viewport()->update();
}

Size MainFrame::clientSize() const {
    if (!*this) return {};
    const QSize size = widgetOf<MainWidget>(*this)->area()->viewport()->size();
    return {size.width(), size.height()};
}

}  // namespace kv
