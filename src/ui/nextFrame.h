// Work that waits until a window's next frame has reached the screen.
#pragma once

#include <functional>

class QWidget;

// Runs the action from the event queue once the widget has next been
// painted, so that the frame it is part of is drawn and flushed first. A
// widget that goes before it is painted runs the action as it goes.
void RunAfterNextPaint(QWidget* widget, std::function<void()> action);
