#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modStartup.h"
#include "components/quillet/Quillet.h"
#include "components/spreadsheet/SpreadSheetEditor.h"
#include "components/tamblor/Tamblor.h"
#include "components/ulvane/Ulvane.h"
#include "humanhealth/forms/RegisterHumanHealthClasses.h"
#include "ecological/forms/EcologicalClasses.h"
#include "custom/forms/OstrelClasses.h"
#include "app/modelling/interpolation/modWorkFolder.h"
#include "platform/dao/AccessSource.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/HeapPages.h"
#include "platform/xlsx/Workbook.h"
#include "viewer3d/Modules/clsGISStructurePrint.h"

#include <QApplication>

#include "plexa_version.h"

int main(int argc, char** argv)
{
    runtime::PreferLargePagesForTheHeap();
    runtime::ReadTheLocalTimeZoneOnce();
    // The 3-D view's two pictures, the scene and its inset, share their display lists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Plexa");
    QApplication::setApplicationVersion(PLEXA_VERSION_STRING);
    // Closing the main window runs Exit, which decides whether the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    // A Microsoft Access database the program reads is read through a copy of its tables in
    // the work folder, which goes when the program ends.
    dao::SetAccessCopyFolder([] { return modWorkFolder::WorkFolder(); });
    // A workbook is built there too, so that an export cut short leaves nothing in the
    // user's folder.
    xlsx::SetBuildFolder([] { return modWorkFolder::WorkFolder(); });

    // The classes the program creates by identifier, before anything can open a workspace.
    viewer3d::RegisterClasses();
    tamblor::RegisterTamblorClasses();
    ulvane::RegisterUlvaneClasses();
    spreadsheet::RegisterSpreadSheetClasses();
    quillet::RegisterQuilletClasses();
    humanhealth::RegisterHumanHealthClasses();
    ecological::RegisterEcologicalClasses();
    ostrel::RegisterOstrelClasses();

    std::unique_ptr<frmTheMainForm> mainForm = modStartup::Main();
    return app.exec();
}
