// The clickable coloured label of the town windows: text over the window's
// picture that acts as a push button, for the mouse, the keyboard and screen
// readers alike.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

    // What a click, Enter or Space does: emits clicked when enabled.
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Registers the accessible interface that presents every ClickLabel as a push
// button. Called once when the application starts; harmless to repeat.
void InstallClickLabelAccessibility();
