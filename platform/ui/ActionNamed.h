#pragma once

#include <QAction>
#include <QString>
#include <QWidget>

namespace ui {

// The action of a toolbar or menu (any widget holding actions) whose object name is `name`,
// the key the windows and their tests know it by; null when the widget holds none of that name.
inline QAction* ActionNamed(const QWidget& holder, const QString& name)
{
    for (QAction* action : holder.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

}  // namespace ui
