/*
 * Builds the document frames inside the main window's area, each with a menu bar, a canvas, two
 * scroll bars and a thumbnail cell that stands in for it while it is minimized. What the user does
 * to a frame is posted as a message for later, while `ChildFrame::select` and
 * `ChildFrame::minimize` send theirs at once. Frame and cell take turns: `ChildWidget::select`
 * hides the cell and shows the frame, and `shrinkToThumbnail` does the reverse. Calls on a
 * `ChildFrame` whose widget is gone do nothing or return an empty value.
 */
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/qt/canvas_widget.h"
#include "platform/qt/convert.h"
#include "platform/qt/frame_widgets.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

namespace kv::qt {
namespace {

/// The thumbnail of a minimized frame and its title: dragging moves it, a click restores the frame.
class ThumbnailCell : public QFrame {
public:
    ThumbnailCell(QWidget* parent, std::function<void()> clicked)
        : QFrame(parent), clicked_(std::move(clicked)) {
        setFrameStyle(StyledPanel | Plain);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        grip_ = event->pos();
        dragged_ = false;
        raise();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPoint way = event->pos() - grip_;
        // Once set, this stays set until the next press, so a drag that ends where it began does
        // not count as a click.
        dragged_ = dragged_ || way.manhattanLength() >= QApplication::startDragDistance();
        // Moving by `way` brings the grip back under the pointer, so `grip_` stays valid for the
        // next move. The pointer has to be inside the parent, which keeps part of the cell within
        // reach.
        if (dragged_ && parentWidget()->rect().contains(mapToParent(event->pos()))) move(pos() + way);
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        if (!dragged_) clicked_();
    }

private:
    std::function<void()> clicked_;
    QPoint grip_;
    bool dragged_ = false;
};

// Everything that is not a step or a page, such as dragging the slider or a jump to an end,
// becomes `Track`; the position sent along then says where to go.
ScrollAction scrollAction(int sliderAction) {
    switch (sliderAction) {
        case QAbstractSlider::SliderSingleStepSub: return ScrollAction::LineBack;
        case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::LineForward;
        case QAbstractSlider::SliderPageStepSub: return ScrollAction::PageBack;
        case QAbstractSlider::SliderPageStepAdd: return ScrollAction::PageForward;
        default: return ScrollAction::Track;
    }
}

}  // namespace

ChildWidget::ChildWidget(MainWidget* main)
    : canvas_(new CanvasWidget(nullptr)),
      horizontal_(makeScrollBar(Axis::Horizontal)),
      vertical_(makeScrollBar(Axis::Vertical)) {
    auto* contents = new QWidget;
    auto* bar = new QMenuBar;
    // Menus that do not fit go behind the bar's extension button.
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    attachMenuBar(this, bar);
    canvas_->setFocusPolicy(Qt::StrongFocus);

    auto* grid = new QGridLayout(contents);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(bar, 0, 0, 1, 2);
    grid->addWidget(canvas_, 1, 0);
    grid->addWidget(vertical_, 1, 1);
    grid->addWidget(horizontal_, 2, 0);
    // The contents' own size hints must not decide how large the frame is.
    contents->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    contents->setFocusProxy(canvas_);
    setWidget(contents);
    setMinimumSize(100, 100);
    // Qt would run a menu of the frame's actions in a loop of its own.
    setContextMenuPolicy(Qt::PreventContextMenu);

    main->area()->addSubWindow(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Comes after `addSubWindow`, because the cell's parent is the viewport of the area that the
    // frame has just joined.
    makeThumbnail();
}

ChildWidget::~ChildWidget() {
    // The cell belongs to the area's viewport, so Qt does not delete it along with the frame.
    delete cell_;
}

QScrollBar* ChildWidget::makeScrollBar(Axis axis) {
    auto* bar = new QScrollBar(axis == Axis::Horizontal ? Qt::Horizontal : Qt::Vertical);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar, axis](int action) {
        // At this signal `sliderPosition` already holds the position asked for, while `value`
        // still has the old one.
        windowOf(this).post(Scroll{axis, scrollAction(action), bar->sliderPosition()});
    });
    return bar;
}

void ChildWidget::makeThumbnail() {
    cell_ = new ThumbnailCell(mdiArea()->viewport(), [this] {
        windowOf(this).post(Minimized{false});
        select();
        // Posted after `select`, which discards waiting `Activated` messages of child frames and
        // would throw this one away too.
        windowOf(this).post(Activated{});
    });
    thumbnail_ = new CanvasWidget(cell_);
    // Presses on the picture have to reach the cell, which handles dragging and clicking.
    thumbnail_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_ = new QLabel(cell_);
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignHCenter);
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(cell_);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(thumbnail_, 1, Qt::AlignCenter);
    column->addWidget(caption_);
    cell_->hide();
}

void ChildWidget::showCaption() {
    if (cell_)
        caption_->setText(caption_->fontMetrics().elidedText(
            windowTitle(), Qt::ElideMiddle, cell_->width() - 2 * cell_->contentsMargins().left()));
}

void ChildWidget::select() {
    // A maximized frame lends its title and its buttons to the main window, where they would pass for ours.
    for (QMdiSubWindow* other : mdiArea()->subWindowList()) {
        if (other != this && other->isMaximized()) other->showNormal();
    }
    // Made current first, so that Qt's own report of the change is not passed on.
    MainWidget::instance()->setCurrentChild(this);
    // An activation still waiting from an earlier change would otherwise undo this choice when it
    // is delivered.
    discard([](const Event& event) {
        return isOneOf<Activated>(event.message) && widgetOf<ChildWidget>(event.window);
    });
    cell_->hide();
    // The area does not activate a hidden frame, so showing comes first.
    show();
    mdiArea()->setActiveSubWindow(this);
    raise();
    canvas_->setFocus();
}

void ChildWidget::shrinkToThumbnail() {
    // Takes the frame out of Qt's minimized state. From here on the visible cell is the mark of a
    // minimized frame, and `isMinimized` is false.
    if (isMinimized() || isMaximized()) showNormal();
    hide();
    cell_->show();
    cell_->lower();

    // Stacking order lists the topmost frame last, so the search from the end finds the uppermost
    // one still shown. If all are hidden, the activation is left alone.
    const QList<QMdiSubWindow*> others = mdiArea()->subWindowList(QMdiArea::StackingOrder);
    const auto shown =
        std::find_if(others.rbegin(), others.rend(), [](const QWidget* each) { return !each->isHidden(); });
    if (shown != others.rend()) mdiArea()->setActiveSubWindow(*shown);
}

bool ChildWidget::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            // The frame stays open; whoever handles the message decides whether it goes.
            windowOf(this).post(Close{});
            event->ignore();
            return true;
        case QEvent::WindowTitleChange: showCaption(); break;
        case QEvent::WindowStateChange:
            // Qt would leave a bare title bar. It reports the change several times, while still at work on
            // it.
            QTimer::singleShot(0, this, [this] {
                // Several of these calls may be queued for one change. The first restores the
                // normal state in `shrinkToThumbnail`, the others stop here, and `Minimized` is
                // posted once.
                if (!isMinimized()) return;
                shrinkToThumbnail();
                windowOf(this).post(Minimized{true});
            });
            break;
        default: break;
    }
    return QMdiSubWindow::event(event);
}

void ChildWidget::wheelEvent(QWheelEvent* event) {
    constexpr int kNotchesPerPage = 8;
    const QPoint turned = event->modifiers().testFlag(Qt::ShiftModifier) ? event->angleDelta().transposed()
                                                                         : event->angleDelta();
    for (const auto& [bar, angle] : {std::pair{horizontal_, turned.x()}, std::pair{vertical_, turned.y()}}) {
        if (angle == 0 || !bar->isEnabled()) continue;
        // One notch has an angle of 120, and eight notches make a page: with a page step of 400
        // that is 400 * 120 / 960 = 50. Small angles, as touchpads send them, still move by at
        // least 1.
        const int distance = std::max(
            1, bar->pageStep() * std::abs(angle) / (QWheelEvent::DefaultDeltasPerStep * kNotchesPerPage));
        // Unlike `setValue`, this triggers the bar's action signal, so the wheel reaches the
        // editor as a `Scroll` with `Track`. A positive angle scrolls back.
        bar->setSliderPosition(bar->sliderPosition() + (angle > 0 ? -distance : distance));
    }
}

}  // namespace kv::qt

namespace kv {
namespace {

qt::ChildWidget* childOf(const ChildFrame& frame) {
    return qt::widgetOf<qt::ChildWidget>(frame);
}

Rect rectInParent(const QWidget* widget) {
    return qt::fromQt(widget->geometry(), widget->parentWidget()->height());
}

}  // namespace

ChildFrame ChildFrame::create(const MainFrame& parent) {
    if (!parent) return {};
    return ChildFrame(qt::windowOf(new qt::ChildWidget(qt::widgetOf<qt::MainWidget>(parent))));
}

Canvas ChildFrame::canvas() const {
    return *this ? Canvas(qt::windowOf(childOf(*this)->canvas())) : Canvas();
}

void ChildFrame::setScrollBar(Axis axis, std::optional<ScrollRange> range) const {
    if (!*this) return;
    QScrollBar* bar = childOf(*this)->scrollBar(axis);
    const auto [position, maximum, visible] = range.value_or(ScrollRange{});
    bar->setEnabled(range.has_value());
    // The range is set before the value, which Qt would otherwise clamp to the old range.
    bar->setRange(0, maximum);
    bar->setPageStep(std::max(visible, 1));
    // While the user holds the slider, its position is left alone so that it does not jump away
    // from the pointer.
    if (!bar->isSliderDown()) bar->setValue(position);
}

Rect ChildFrame::rect() const {
    return *this ? rectInParent(childOf(*this)) : Rect();
}

void ChildFrame::setRect(const Rect& rect) const {
    qt::ChildWidget* child = childOf(*this);
    if (!child) return;
    if (child->isMaximized()) child->showNormal();
    child->setGeometry(qt::toQt(rect, child->parentWidget()->height()));
    qt::settleLayout(child);
}

// What the frame adds around its canvas. Size hints are used, so the answer does not depend on the
// layout having run. With side margins of 4 and a vertical bar 16 wide, the width is 24.
Size ChildFrame::decoration() const {
    qt::ChildWidget* child = childOf(*this);
    if (!child) return {};
    const QMargins margins = child->contentsMargins();
    child->ensurePolished();
    const auto* bar = child->widget()->findChild<QMenuBar*>();
    return {margins.left() + margins.right() + child->scrollBar(Axis::Vertical)->sizeHint().width(),
            margins.top() + margins.bottom() + bar->sizeHint().height() +
                child->scrollBar(Axis::Horizontal)->sizeHint().height()};
}

int ChildFrame::borderWidth() const {
    return *this ? childOf(*this)->contentsMargins().left() : 0;
}

int ChildFrame::titleBarHeight() const {
    return *this ? childOf(*this)->contentsMargins().top() : 0;
}

void ChildFrame::select() const {
    if (!*this) return;
    // Asked before `select` hides the cell, which is the only sign here that the frame was
    // minimized.
    if (!childOf(*this)->thumbnailCell()->isHidden()) qt::send({*this, Minimized{false}});
    childOf(*this)->select();
    qt::send({*this, Activated{}});
}

void ChildFrame::minimize() const {
    if (!*this) return;
    childOf(*this)->shrinkToThumbnail();
    // `shrinkToThumbnail` leaves the frame in its normal state, so the handler in `event` does not
    // report this and it is sent here.
    qt::send({*this, Minimized{true}});
}

Canvas ChildFrame::thumbnail() const {
    return *this ? Canvas(qt::windowOf(childOf(*this)->thumbnail())) : Canvas();
}

void ChildFrame::placeThumbnail(const Rect& cell, Size pictureSize) const {
    const qt::ChildWidget* child = childOf(*this);
    if (!child) return;
    child->thumbnail()->setFixedSize(pictureSize.width, pictureSize.height);
    child->thumbnailCell()->setGeometry(qt::toQt(cell, child->parentWidget()->height()));
    qt::settleLayout(child->thumbnailCell());
}

Rect ChildFrame::thumbnailCell() const {
    return *this ? rectInParent(childOf(*this)->thumbnailCell()) : Rect();
}

}  // namespace kv
