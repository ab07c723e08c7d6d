// The game's push button: Enter presses it as Space does, and the button that
// a key will press shows a solid frame from the moment its window opens.
#pragma once

#include <QPushButton>

class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent = nullptr);
    explicit PushButton(const QString& text, QWidget* parent = nullptr);
    ~PushButton() override;

    // True when Enter in its window presses this button: it has the focus,
    // or it is the window's default button and the focus is on a control
    // that does not take Enter itself.
    bool pressedByEnter() const;

    // How far inside the button's edge its focus frame lies, and how wide it is.
    static constexpr int FrameInset = 3;
    static constexpr int FrameWidth = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QMetaObject::Connection m_focusWatch;
};
