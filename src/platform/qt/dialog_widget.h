#pragma once

#include <QSpinBox>
#include <QWidget>
#include <optional>

#include "platform/message.h"

namespace kv::qt {

/// The root of a loaded template.
class DialogWidget : public QWidget {
public:
    using QWidget::QWidget;

    /// Set by `DialogWindow::dismiss`.
    std::optional<int> result;
    bool capturesKeys = false;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pressEnter();
};

/// A spin box that takes any typed number and tells typing from stepping.
class SpinBox : public QSpinBox {
public:
    explicit SpinBox(QWidget* parent);

    void setQuietly(int value);
    void showText(const QString& text);
    bool isBeingTyped() const { return typing_; }
    void stepBy(int steps) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    QValidator::State validate(QString& text, int& position) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    StepEnabled stepEnabled() const override;

private:
    std::optional<QString> shownText_;
    bool typing_ = false;
};

/// Posts a `ControlEvent` to the dialog around the control.
void notifyDialog(QWidget* control, Notification what);
/// Makes a control of a template report to its dialog.
void connectControl(QWidget* control);

/// Makes a top-level window at least as wide as the window manager's title bar needs to show its whole title.
/// Its layout must be a vertical box or a grid; call it again when the title or the layout changes.
void reserveTitleRoom(QWidget& window);

/// The dynamic property of a list for which Enter is not the default button.
constexpr const char* kTakesEnter = "takesEnter";

}  // namespace kv::qt
