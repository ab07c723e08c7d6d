// The town windows' "Назад".
#include "places/townLook.h"

#include <QWidget>

void TownBack(QWidget* window, int) {
    window->hide();
}
