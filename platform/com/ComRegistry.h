#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

// Components are created by class identifier ("Dorvane.HumanHealthModel"), as the
// program has always created them; their events are Qt signals of the created objects.
namespace com {

using Factory = std::function<std::shared_ptr<QObject>()>;

// Factories keyed by class identifier. Identifiers compare without regard to letter case.
// Creation never lets an exception out: a failure gives no object and a message.
//
// Static libraries drop registrations made by unreferenced static objects, so each
// component offers a function that registers its classes and the program calls it at
// start-up.
class Registry {
public:
    // The registry of the process.
    static Registry& Instance();

    // Adds a factory. Returns false, keeping the factory in place, when the identifier is
    // taken or empty, or the factory is empty.
    bool Register(const QString& classId, Factory factory);
    // Adds a factory that default-constructs T.
    template <class T>
    bool RegisterType(const QString& classId)
    {
        return Register(classId, [] { return std::shared_ptr<QObject>(std::make_shared<T>()); });
    }
    // Puts a factory in place whatever was there, and returns the one it replaced (empty
    // if none).
    Factory Replace(const QString& classId, Factory factory);
    bool Unregister(const QString& classId);
    bool IsRegistered(const QString& classId) const;
    // The identifiers as they were registered.
    QStringList ClassIds() const;

    // A new object of the class, or nullptr with a message in error when the class is not
    // registered, the factory fails or gives no object.
    std::shared_ptr<QObject> Create(const QString& classId, QString* error = nullptr) const;

private:
    struct Entry {
        QString classId;
        Factory factory;
    };
    mutable std::mutex m_mutex;
    QHash<QString, Entry> m_entries; // keyed by the lower-case identifier
};

// Creates an object of the class from the process registry and gives it as T (an
// interface the class implements); nullptr with a message when it cannot be created or
// does not implement T.
template <class T>
std::shared_ptr<T> CreateObject(const QString& classId, QString* error = nullptr)
{
    std::shared_ptr<QObject> object = Registry::Instance().Create(classId, error);
    if (!object)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed && error)
        *error = QStringLiteral("The object of class \"%1\" does not offer the interface asked for.").arg(classId);
    return typed;
}

// Puts a factory in place in a registry for the lifetime of the object (a test's stand-in
// for a component) and then restores what was there.
class ScopedRegistration {
public:
    ScopedRegistration(const QString& classId, Factory factory, Registry& registry = Registry::Instance());
    ~ScopedRegistration();
    ScopedRegistration(const ScopedRegistration&) = delete;
    ScopedRegistration& operator=(const ScopedRegistration&) = delete;

private:
    Registry& m_registry;
    QString m_classId;
    Factory m_previous;
};

} // namespace com
