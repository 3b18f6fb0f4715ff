#pragma once

#include "windows/desktop/window_states.h"
#include "windows/desktop/x11_window.h"
#include "windows/drawing/layout.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace duomatch {

// A window that the player cannot close: the window manager puts a close box on every window,
// and Alt+F4 asks to close too. It closes only when the program, or one of the window's own
// buttons, closes it on purpose.
class CloseGuard {
  public:
    void closeOnPurpose(QWidget* window) {
        onPurpose_ = true;
        window->close();
    }
    bool onPurpose() const { return onPurpose_; }
    // For the window's closeEvent(): lets only a close on purpose through.
    void judge(QCloseEvent* event) const { event->setAccepted(onPurpose_); }

  private:
    bool onPurpose_ = false;
};

enum class TaskBar { Skipped, Shown };

// A top-level window with a title bar and nothing else in it, filled with its background
// colour. The player can neither close it nor leave it minimised, maximised or full screen.
template <typename Base> class SteadyWindow : public Base {
  public:
    SteadyWindow(Qt::WindowType type, const QString& title, const QColor& background,
                 TaskBar taskBar)
        : Base(nullptr, type | Qt::CustomizeWindowHint | Qt::WindowTitleHint), taskBar_(taskBar) {
        this->setWindowTitle(title);
        QPalette colours = this->palette();
        colours.setColor(QPalette::Window, background);
        this->setPalette(colours);
        this->setAutoFillBackground(true);
    }

    void setVisible(bool visible) override {
        // The window manager reads the task-bar state when the window is mapped, and forgets it
        // when the window is hidden.
        if (visible && taskBar_ == TaskBar::Skipped) {
            keepOffTaskBar(this);
        }
        if (visible) {
            fitTexts(this);
        }
        Base::setVisible(visible);
    }

  protected:
    void closeOnPurpose() { closeGuard_.closeOnPurpose(this); }

    void closeEvent(QCloseEvent* event) override { closeGuard_.judge(event); }

    void changeEvent(QEvent* event) override {
        Base::changeEvent(event);
        refuseStates(this, event, EveryStateButNormal);
    }

  private:
    TaskBar taskBar_;
    CloseGuard closeGuard_;
};

} // namespace duomatch
