#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

namespace duomatch {

// The windows that open over the board: a fixed frame with a title bar and nothing else in it,
// closed only by one of their own buttons, which unloads them. They have no parent, so that
// closing the board never takes one of them with it.
class SecondaryWindow : public QDialog {
    Q_OBJECT

  public:
    enum class TaskBar { Skipped, Shown };

    SecondaryWindow(const QString& title, const QRect& inside, const QColor& background,
                    TaskBar taskBar);

    void setVisible(bool visible) override;

    // Escape would close a dialog this way.
    void reject() override {}

  protected:
    // For the window's own buttons: the one way to close it.
    void closeByButton();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // A transparent label, its text from the top left (or centred) and wrapped at its width.
    QLabel* addLabel(const QString& name, const QRect& place, const QString& text,
                     Qt::Alignment alignment = Qt::AlignLeft);
    // A button that Enter never presses.
    QPushButton* addButton(const QString& name, const QRect& place, const QString& text);

  private:
    TaskBar taskBar_;
    bool closingByButton_ = false;
};

// Gives the widget's text the colour.
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace duomatch
