// The town windows' "Назад".
#include "support/townLook.h"

#include <QWidget>

void TownBack(QWidget* window, int) {
    window->hide();
}
