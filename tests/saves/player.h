// A player's setting for a stretch of a test: the environment's variables,
// and another user. Permissions don't hold the
// superuser back, so as root a folder that the player can't write is one that
// another user can't write; and a user the system's user database doesn't
// know has no home there.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <grp.h>
#include <unistd.h>

#include <vector>

// The user "nobody", who has an account but no home worth the name.
inline constexpr uid_t NobodyId = 65534;
// A user id without an account.
inline constexpr uid_t UnknownUserId = 54321;

class OtherUser {
public:
    // Does nothing unless the test runs as root; active() says whether it switched.
    explicit OtherUser(uid_t user) {
        if (geteuid() != 0)
            return;
        m_wasRoot = true;
        m_groups.resize(std::size_t(getgroups(0, nullptr)));
        getgroups(int(m_groups.size()), m_groups.data());
        // The saved ids stay root's, so the test can come back.
        m_active = setgroups(0, nullptr) == 0 && setresgid(gid_t(user), gid_t(user), 0) == 0 &&
                   setresuid(user, user, 0) == 0;
    }
    ~OtherUser() {
        if (!m_wasRoot)
            return;
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 ||
            setgroups(m_groups.size(), m_groups.data()) != 0)
            qFatal("can't become root again");
    }
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    bool active() const { return m_active; }
    // False where a folder above the path is closed to this user, as in a
    // system unpacked into a private folder, whose root is its owner's alone.
    bool reaches(const QByteArray& path) const { return access(path.constData(), X_OK) == 0; }

private:
    std::vector<gid_t> m_groups;
    bool m_wasRoot = false;
    bool m_active = false;
};

// Sets a variable, or unsets it for a null value, and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_was(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (m_wasSet)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    QByteArray m_was;
    bool m_wasSet;
};
