// The clickable coloured label of the town windows: text over the window's
// picture that acts as a push button, for the mouse, the keyboard and screen
// readers alike.
#pragma once

#include <QLabel>

#include <functional>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

    std::function<void()> onClick;
    // What a click, Enter or Space does: runs the handler when enabled.
    void activate();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Registers the accessible interface that presents every ClickLabel as a push
// button. Called once when the application starts; harmless to repeat.
void InstallClickLabelAccessibility();
