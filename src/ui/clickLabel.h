// The clickable coloured label of the town windows: text over the window's
// picture that acts as a push button, for the mouse, the keyboard and screen
// readers alike.
#pragma once

#include <QLabel>
#include <QPointer>

class FocusRing;

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);
    ~ClickLabel() override;

    // What a click, Enter or Space does: emits clicked when enabled.
    void activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Puts the focus frame around the caption as it now stands.
    void placeFocusRing();

    QPointer<FocusRing> m_ring;
    // The press under way is the second of a double-click, which is not a click.
    bool m_secondOfDouble = false;
};

// Registers the accessible interface that presents every ClickLabel as a push
// button. Called once when the application starts; harmless to repeat.
void InstallClickLabelAccessibility();
