#pragma once

// The drawing dispatcher: draws the picture of the current picture-content code
// (State().PictureContent) from the program state, on the map window's picture box or on the
// printer, or hands it to the 3-D view. Every command that needs the current picture drawn
// again calls it.
//
// Every drawing starts with a fresh map structure, held here, and a fresh graph structure
// (CurrentGraphStructure), each kept until the next drawing replaces it. The graphs (2, 6, 5,
// 12) are drawn in 2-D whatever the 3-D view, and print like the maps.

#include "app/graphics/PictureProcedures.h"
#include "app/picture/MapWindowHost.h"
#include "app/picture/clsMapStructure.h"
#include "platform/draw/DrawSurface.h"

#include <QString>

#include <memory>

class ProgramState;

namespace runtime {
class ProgressSink;
}

namespace graphics {

// What the dispatcher reaches of the main window.
class DrawingWindows {
public:
    virtual ~DrawingWindows() = default;
    // The main window's status bar; panel 2 is the map's.
    virtual runtime::ProgressSink* MainStatusBar() = 0;
    // mbEnableTheAddToReportButton of the main window.
    virtual void setEnableTheAddToReportButton(bool value) = 0;
    virtual void ControlMenuAndToolBarPropertiesOfMainForm() = 0;
    virtual void SetupANullPicture(bool& nullPictureShown, const QString& message) = 0;
    // The 3-D view of the map window; none while no viewer is hosted.
    virtual ThreeDView* ThreeDViewer() = 0;
    // The locations of the last sample design and how the new-sample picture shows them.
    virtual NewSampleDesign NewSampleDesignToShow() = 0;
};

// Draws the current picture. `surface` is the map window's picture box, or the printer with
// `sourcePictureBox` the picture box; `forceTwoDimensional` keeps every map in 2-D while the
// 3-D view is on. On success the main window's add-to-report command is enabled and its rules
// re-applied; a picture that failed to draw becomes the null picture, with the text
// "An error has occured (" description ") ErrorId = " number " ErrorLocation = MasterGraphControl"
// (codes 3, 4, 5, 21 and 22 fail silently). Returns true when the picture was drawn whole.
bool MasterGraphControl(MapWindowHost& form, draw::Surface& surface, runtime::ProgressSink* statusBar,
                        draw::Surface* sourcePictureBox, bool forceTwoDimensional, DrawingWindows& windows);

// The map structure of the last drawing; null before the first.
std::shared_ptr<clsMapStructure> CurrentMapStructure();

// The locations the last sample design of the state left, with its scheme and the "Show
// sample depth value" choice, as the new-sample picture takes them. The arrays are the
// state's own: the result is good while the state's design stays as it is.
NewSampleDesign NewSampleDesignOf(const ProgramState& s);

} // namespace graphics
