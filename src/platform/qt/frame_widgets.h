#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <map>

#include "platform/frames.h"

class QLabel;
class QMdiArea;
class QMenuBar;
class QScrollBar;

namespace kv::qt {

class Backdrop;
class CanvasWidget;

/// The menu bar and shortcuts of a frame.
class FrameMenus {
public:
    virtual ~FrameMenus() = default;

    /// `id` is 0 for a separator.
    void add(int parentId, int id, bool submenu);
    /// Null for an id that is not in the menus.
    QAction* action(int id) const;
    /// The command of an enabled shortcut.
    std::optional<int> commandFor(const Shortcut& pressed) const;

    std::vector<Shortcut> shortcuts;

protected:
    void attachMenuBar(QWidget* frame, QMenuBar* bar);

private:
    QWidget* frame_ = nullptr;
    QMenuBar* bar_ = nullptr;
    std::map<int, QAction*> actions_;
};

class ChildWidget;

class MainWidget : public QMainWindow, public FrameMenus {
public:
    MainWidget();
    ~MainWidget() override;
    /// Null while there is no main window.
    static MainWidget* instance();

    QMdiArea* area() const;
    Backdrop* backdrop() const { return backdrop_; }
    ChildWidget* currentChild() const { return current_; }
    void setCurrentChild(ChildWidget* child) { current_ = child; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Backdrop* backdrop_;
    QPointer<ChildWidget> current_;
    /// The floating windows that were shown when the window was minimised.
    std::vector<QPointer<QWidget>> hiddenPanels_;
};

class ChildWidget : public QMdiSubWindow, public FrameMenus {
public:
    explicit ChildWidget(MainWidget* main);
    ~ChildWidget() override;

    void select();
    /// Shows the thumbnail in place of the frame.
    void shrinkToThumbnail();

    CanvasWidget* canvas() const { return canvas_; }
    QScrollBar* scrollBar(Axis axis) const { return axis == Axis::Horizontal ? horizontal_ : vertical_; }
    QWidget* thumbnailCell() const { return cell_; }
    CanvasWidget* thumbnail() const { return thumbnail_; }

protected:
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QScrollBar* makeScrollBar(Axis axis);
    void makeThumbnail();
    void showCaption();

    CanvasWidget* canvas_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    QPointer<QWidget> cell_;
    CanvasWidget* thumbnail_ = nullptr;
    QLabel* caption_ = nullptr;
};

}  // namespace kv::qt
