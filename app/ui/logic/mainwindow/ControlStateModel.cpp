#include "app/ui/logic/mainwindow/ControlStateModel.h"

namespace uilogic {

QString ControlStateModel::ElementName(const QString& array, int index)
{
    return array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

ControlState ControlStateModel::Of(const QString& name) const
{
    const auto it = m_controls.find(name);
    return it == m_controls.end() ? ControlState{} : it->second;
}

} // namespace uilogic
