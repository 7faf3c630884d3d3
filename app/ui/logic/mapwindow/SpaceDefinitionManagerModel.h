#pragma once

#include "app/ui/logic/mainwindow/WindowInterface.h"

#include <QStringList>
#include <QtGlobal>

class ProgramState;

namespace uilogic {

// The buttons of the Space Definition Manager by their index in the button array.
enum SpaceDefinitionButton : int { ApplyButton = 0, CopyButton = 1, NewButton = 3, DeleteButton = 4, CloseButton = 6 };

// What the manager's controls show: the list of names with its selected entry (-1 none) and
// which controls are enabled.
struct SpaceDefinitionManagerView {
    QStringList Items;
    int ListIndex = -1;
    bool ListEnabled = false;
    bool ApplyEnabled = false;
    bool DeleteEnabled = false;
    bool CopyEnabled = false;
    bool NewEnabled = true;
};

// What the manager asks of the windows around it.
class SpaceDefinitionManagerWindows {
public:
    virtual ~SpaceDefinitionManagerWindows() = default;
    // The new-name dialog; it names the slot CurrentSpaceDefinition.
    virtual void AskForNewDefinitionName() = 0;
    virtual void HideManager() = 0;
    virtual void UnloadManager() = 0;
    // The toolbar's "SpaceDefinitionManagerTool" shows raised.
    virtual void RaiseSpaceDefinitionKey() = 0;
    // The Polygon Collection window, not modal.
    virtual void ShowPolygonCollection() = 0;
    // The picture drawn again as it stands.
    virtual void Redraw() = 0;
    // The map picture's pointer becomes the cross-hair.
    virtual void CrossHairPointer() = 0;
    // The line controls show the working polygon of the current level.
    virtual void LoadPolygonLineControls() = 0;
};

// The Space Definition Manager without its widgets: it works on the store of definitions and
// the working polygons of the state and keeps nothing of its own but what its controls show.
// "Apply", "Copy" and "Delete" act on the selected entry only; with none selected they are
// disabled.
class SpaceDefinitionManagerModel {
public:
    SpaceDefinitionManagerModel(SpaceDefinitionManagerWindows& windows, ProgramState& state);

    const SpaceDefinitionManagerView& View() const { return m_view; }

    void Form_Load();
    // Fills the list from the store and sets which controls act.
    void UpdateSpaceDefinitionForm();
    // "Copy" while 1 to 29 definitions exist (and one is selected), "New" below 30.
    void EnabledCopyAndNew();
    // The entry at this list index becomes the current definition.
    void Combo1_Click(int index);
    void Command1_Click(int index);
    // Whatever closes the manager: the tool goes off and its key shows raised.
    void Form_Unload();

private:
    void Apply(qint32 cur);
    void Copy(qint32 cur);
    void New();
    void Delete(qint32 cur);
    bool HasSelection() const;

    SpaceDefinitionManagerWindows& m_windows;
    ProgramState& m_s;
    SpaceDefinitionManagerView m_view;
};

// The level of the picture shown that a polygon is drawn on: the depth level of a data
// picture (1, 18), the grid layer of the current item on a grid picture (7, 8, 9, 10, 14,
// 17); 0 on any other picture.
qint32 PolygonLevelOfPicture(const ProgramState& state);

} // namespace uilogic
