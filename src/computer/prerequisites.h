// What a program needs before it installs: an operating system needs enough
// hardware, every other program a recent enough operating system, and the
// graphics programs a good enough video card too.
#pragma once

#include <QString>
#include <QtGlobal>

// The message of the rung's prerequisite when one of its needs falls short;
// empty when every need is met or the rung has no prerequisite.
QString UnmetPrerequisite(qint16 category, qint16 level);
