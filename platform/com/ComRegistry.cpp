#include "platform/com/ComRegistry.h"

#include <exception>
#include <utility>

namespace com {

namespace {

QString KeyOf(const QString& classId) { return classId.trimmed().toLower(); }

} // namespace

Registry& Registry::Instance()
{
    static Registry registry;
    return registry;
}

bool Registry::Register(const QString& classId, Factory factory)
{
    const QString key = KeyOf(classId);
    if (key.isEmpty() || !factory)
        return false;
    std::lock_guard lock(m_mutex);
    if (m_entries.contains(key))
        return false;
    m_entries.insert(key, Entry{classId.trimmed(), std::move(factory)});
    return true;
}

Factory Registry::Replace(const QString& classId, Factory factory)
{
    const QString key = KeyOf(classId);
    std::lock_guard lock(m_mutex);
    Factory previous;
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        previous = std::move(it->factory);
        m_entries.erase(it);
    }
    if (!key.isEmpty() && factory)
        m_entries.insert(key, Entry{classId.trimmed(), std::move(factory)});
    return previous;
}

bool Registry::Unregister(const QString& classId)
{
    std::lock_guard lock(m_mutex);
    return m_entries.remove(KeyOf(classId)) > 0;
}

bool Registry::IsRegistered(const QString& classId) const
{
    std::lock_guard lock(m_mutex);
    return m_entries.contains(KeyOf(classId));
}

QStringList Registry::ClassIds() const
{
    std::lock_guard lock(m_mutex);
    QStringList ids;
    for (const Entry& e : m_entries)
        ids << e.classId;
    ids.sort(Qt::CaseInsensitive);
    return ids;
}

std::shared_ptr<QObject> Registry::Create(const QString& classId, QString* error) const
{
    Factory factory;
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_entries.constFind(KeyOf(classId)); it != m_entries.constEnd())
            factory = it->factory;
    }
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return std::shared_ptr<QObject>();
    };
    if (!factory)
        return fail(QStringLiteral("Cannot create an object of class \"%1\": the class is not registered.").arg(classId));
    // The factory runs outside the lock, so that a component may create the components it
    // uses while it is being made.
    std::shared_ptr<QObject> object;
    try {
        object = factory();
    } catch (const std::exception& e) {
        return fail(QStringLiteral("Cannot create an object of class \"%1\": %2").arg(classId, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return fail(QStringLiteral("Cannot create an object of class \"%1\": its construction failed.").arg(classId));
    }
    if (!object)
        return fail(QStringLiteral("Cannot create an object of class \"%1\": its factory gave no object.").arg(classId));
    if (error)
        error->clear();
    return object;
}

ScopedRegistration::ScopedRegistration(const QString& classId, Factory factory, Registry& registry)
    : m_registry(registry), m_classId(classId), m_previous(registry.Replace(classId, std::move(factory)))
{
}

ScopedRegistration::~ScopedRegistration() { m_registry.Replace(m_classId, std::move(m_previous)); }

} // namespace com
