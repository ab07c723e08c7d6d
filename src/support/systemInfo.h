// The about box's "О системе..." button: the system-information program, found
// through the system's registry where there is one.
#pragma once

#include <QString>

enum class RegistryRoot { LocalMachine };

struct RegistryValue {
    bool found = false;
    QString value;
};

// This platform has no registry: nothing is ever found.
RegistryValue ReadRegistryValue(RegistryRoot root, const QString& keyPath,
                                const QString& valueName);
void StartSystemInfo();
