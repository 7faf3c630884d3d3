#pragma once

#include "app/ui/logic/mapwindow/clsUserSample.h"
#include "platform/runtime/KeyedCollection.h"

#include <memory>

// The points of the judgemental design being edited, in the order they entered the design.
class colUserSamples {
public:
    using Collection = runtime::KeyedCollection<clsUserSample>;

    void Add(std::shared_ptr<clsUserSample> aclsUserSample, const QString& asKey)
    {
        m_items.Add(asKey, std::move(aclsUserSample));
    }
    const std::shared_ptr<clsUserSample>& Item(const QString& key) const { return m_items.Item(key); }
    const std::shared_ptr<clsUserSample>& Item(int position) const { return m_items.Item(position); }
    long Count() const { return m_items.Count(); }
    void Remove(const QString& asKey) { m_items.Remove(asKey); }
    bool Contains(const QString& key) const { return m_items.Contains(key); }

    // Every walk over a design goes in the order of adding.
    Collection::const_iterator begin() const { return m_items.begin(); }
    Collection::const_iterator end() const { return m_items.end(); }

private:
    Collection m_items;
};
