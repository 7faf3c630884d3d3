/*
 * Holds the panel's values in maps keyed by control name: reading a missing name gives a default
 * and adds nothing, while writing creates the entry. A list pairs its items with a selected index
 * that the methods keep at -1 or inside the items, and ListText relies on that. Fill a list before
 * selecting in it.
 */
#include "app/ui/logic/controlpanel/ControlPanelModel.h"

#include "platform/runtime/RuntimeFault.h"

namespace uilogic {

ControlPanelModel::ControlPanelModel() : m_variographyGrid(11, 3), m_correlationModelGrid(7, 3) {}

namespace {
template <class Map>
typename Map::mapped_type Find(const Map& map, const QString& name, typename Map::mapped_type none)
{
    // Uses find because operator[] would insert the missing name and cannot be called on a const
    // map.
    const auto it = map.find(name);
    return it == map.end() ? none : it->second;
}
} // namespace

QString ControlPanelModel::Text(const QString& box) const
{
    return Find(m_texts, box, QString());
}

bool ControlPanelModel::IsChecked(const QString& box) const
{
    return Find(m_checks, box, false);
}

bool ControlPanelModel::IsVisible(const QString& control) const
{
    return Find(m_visible, control, true);
}

int ControlPanelModel::SelectedOption(const QString& group) const
{
    return Find(m_options, group, -1);
}

void ControlPanelModel::ClearList(const QString& list)
{
    m_lists[list] = List{};
}

void ControlPanelModel::AddItem(const QString& list, const QString& item)
{
    m_lists[list].items << item;
}

void ControlPanelModel::RemoveItem(const QString& list, int index)
{
    List& l = m_lists[list];
    if (index >= 0 && index < l.items.size())
        l.items.removeAt(index);
    // Reset even when the index was ignored; a kept selection of 2 would, after removing item 0,
    // point at the former item 3.
    l.index = -1;
}

QStringList ControlPanelModel::Items(const QString& list) const
{
    const auto it = m_lists.find(list);
    return it == m_lists.end() ? QStringList() : it->second.items;
}

int ControlPanelModel::ListIndex(const QString& list) const
{
    const auto it = m_lists.find(list);
    return it == m_lists.end() ? -1 : it->second.index;
}

void ControlPanelModel::SetListIndex(const QString& list, int index)
{
    // An empty or unknown list has the count 0 and so accepts only -1.
    if (index < -1 || index >= ListCount(list))
        throw RuntimeFault::Standard(RuntimeFault::InvalidProcedureCall);
    m_lists[list].index = index;
}

QString ControlPanelModel::ListText(const QString& list) const
{
    const int index = ListIndex(list);
    return index < 0 ? QString() : Items(list).at(index);
}

} // namespace uilogic
