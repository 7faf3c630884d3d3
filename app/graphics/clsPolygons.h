#pragma once

#include "app/graphics/clsPolygon.h"
#include "platform/runtime/KeyedCollection.h"

#include <QString>

#include <memory>

// The polygons of the Polygon Collection in the order they were added, each under an optional
// text key (unique, letter case ignored). A duplicate key, or a position or key that the
// collection does not hold, raises the collection's fault and changes nothing.
class clsPolygons {
public:
    using Collection = runtime::KeyedCollection<clsPolygon, runtime::CaselessKeys>;

    // Adds the polygon at the end, under sKey unless it is empty; returns it.
    std::shared_ptr<clsPolygon> Add(std::shared_ptr<clsPolygon> ThePolygon, const QString& sKey = QString())
    {
        return m_col.Add(sKey, std::move(ThePolygon));
    }
    // By 1-based position, or by key.
    const std::shared_ptr<clsPolygon>& Item(int position) const { return m_col.Item(position); }
    const std::shared_ptr<clsPolygon>& Item(const QString& key) const { return m_col.Item(key); }
    long Count() const { return m_col.Count(); }
    void Remove(int position) { m_col.Remove(position); }
    void Remove(const QString& key) { m_col.Remove(key); }

    // Enumerates the polygons in collection order.
    Collection::const_iterator begin() const { return m_col.begin(); }
    Collection::const_iterator end() const { return m_col.end(); }

private:
    Collection m_col;
};
