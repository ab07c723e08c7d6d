#include "ui/eventWatch.h"

#include <QCoreApplication>
#include <QPointer>

#include <bitset>
#include <memory>
#include <vector>

namespace {

class EventWatch : public QObject {
public:
    EventWatch() { QCoreApplication::instance()->installEventFilter(this); }

    void add(QObject* owner, std::initializer_list<QEvent::Type> types, EventRule rule) {
        auto watched = std::make_unique<Watched>(Watched{owner, {}, std::move(rule)});
        for (const QEvent::Type type : types) {
            if (type < QEvent::User)
                watched->types.set(type);
        }
        m_anyType |= watched->types;
        m_rules.push_back(std::move(watched));
        // A rule's owner gone, the types no other rule watches are let by untested again.
        connect(owner, &QObject::destroyed, this, [this] { m_dropped = true; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const int type = event->type();
        if (type >= QEvent::User || !m_anyType.test(std::size_t(type)))
            return false;
        // Rules are let go only between events: a rule may add another, or
        // run a loop of its own that brings more events round, while one goes round.
        if (m_dropped && m_depth == 0)
            dropOwnerless();
        ++m_depth;
        bool handled = false;
        for (std::size_t at = 0; at < m_rules.size() && !handled; ++at) {
            const Watched& rule = *m_rules[at];
            if (rule.types.test(std::size_t(type)) && rule.owner)
                handled = rule.rule(watched, event);
        }
        --m_depth;
        return handled;
    }

private:
    struct Watched {
        QPointer<QObject> owner;
        std::bitset<QEvent::User> types;
        EventRule rule;
    };

    void dropOwnerless() {
        std::erase_if(m_rules, [](const auto& watched) { return !watched->owner; });
        m_anyType.reset();
        for (const auto& watched : m_rules)
            m_anyType |= watched->types;
        m_dropped = false;
    }

    std::vector<std::unique_ptr<Watched>> m_rules;
    std::bitset<QEvent::User> m_anyType;
    bool m_dropped = false;
    int m_depth = 0;
};

} // namespace

void WatchEvents(QObject* owner, std::initializer_list<QEvent::Type> types, EventRule rule) {
    // A child of the application, so it goes with it.
    static EventWatch* const watch = [] {
        auto* created = new EventWatch;
        created->setParent(QCoreApplication::instance());
        return created;
    }();
    watch->add(owner, types, std::move(rule));
}
