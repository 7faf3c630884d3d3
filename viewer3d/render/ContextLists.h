#pragma once

// Display lists an object keeps in the contexts it drew in. A list belongs to one context: a
// drawing in another context (the still picture's own, or a widget's new one after it moved to
// another window) builds its own, and a destroyed context's lists are forgotten with it.

#include <QObject>
#include <QOpenGLContext>

#include <map>
#include <memory>

namespace viewer3d {

template <class Entry>
class ContextLists {
public:
    ContextLists() = default;
    ContextLists(const ContextLists&) = delete;
    ContextLists& operator=(const ContextLists&) = delete;
    ~ContextLists()
    {
        for (auto& [context, held] : m_held)
            QObject::disconnect(held.connection);
    }

    // The entry of the current context, made empty the first time.
    Entry& Current()
    {
        QOpenGLContext* context = QOpenGLContext::currentContext();
        auto it = m_held.find(context);
        if (it != m_held.end())
            return it->second.entry;
        Held& held = m_held[context];
        if (context)
            held.connection = QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed,
                                               [this, context] { m_held.erase(context); });
        return held.entry;
    }
    // The number of contexts holding lists.
    std::size_t Contexts() const { return m_held.size(); }

private:
    struct Held {
        Entry entry;
        QMetaObject::Connection connection;
    };
    std::map<QOpenGLContext*, Held> m_held;
};

} // namespace viewer3d
