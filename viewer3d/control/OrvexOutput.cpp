// The picture leaving the control: prepared complete with its titles, then copied, printed or
// saved; the options window's requests for the same; the about box.

#include "viewer3d/control/Orvex.h"

#include "platform/draw/painter/PdfFallback.h"
#include "platform/ui/UiServices.h"
#include "viewer3d/Modules/cPrnDialog.h"
#include "viewer3d/Modules/modAPIRoutines.h"
#include "viewer3d/Modules/modBitMapUtils.h"
#include "viewer3d/control/OrvexScopes.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/frmAbout.h"
#include "viewer3d/control/frmOptions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>

namespace viewer3d {

QImage Orvex::PreparePictureForOutput()
{
    const bool forceBefore = m_forceFontUpdate;
    m_forceFontUpdate = true;
    // The moving form of the scene (or no still picture at all) is drawn again complete, with
    // every display list made anew for the still text and lines.
    if (m_picture && (m_sceneIsMoving || m_picture->Picture().isNull())) {
        m_sceneIsMoving = false;
        m_points.forceUpdateOfDisplayListNextPaint();
        m_layers.forceUpdateOfDisplayListNextPaint();
        if (m_fontsNotMoving)
            m_fontsNotMoving->forceUpdateOfDisplayListsNextCall();
        FlagScope forOutput(m_frameForOutput);
        RefreshMainPictureandView(false);
    }
    QImage picture;
    if (m_picture) {
        picture = m_picture->Picture();
        // The titles are rendered by themselves: whatever covers them on the screen, or a
        // picture off the screen, makes no difference.
        modAPIRoutines::CopyTextBoxImageToPicture(picture, *m_picture, *m_mainTitleBox);
        modAPIRoutines::CopyTextBoxImageToPicture(picture, *m_picture, *m_subTitleBox);
        if (!picture.isNull())
            m_picture->setPicture(picture);
    }
    m_forceFontUpdate = forceBefore;
    return picture;
}

void Orvex::CopyPictureToClipboard()
{
    if (WaitsForTheFrame([this] { CopyPictureToClipboard(); }))
        return;
    const bool moving = m_sceneIsMoving;
    const QImage picture = PreparePictureForOutput();
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture);
    // The live picture goes back to what it showed; the titles burned in go with the next paint.
    m_sceneIsMoving = moving;
    RefreshMainPictureandView(false);
}

void Orvex::PrintPicture()
{
    if (WaitsForTheFrame([this] { PrintPicture(); }))
        return;
    cPrnDialog dialog;
    const QString withoutPrinter =
        draw::PdfFileWithoutPrinter(m_printSource ? m_printSource() : QString(), QStringLiteral("picture"));
    if (!dialog.ShowPrinterDialog(withoutPrinter))
        return;
    const QImage picture = PreparePictureForOutput();
    QPrinter printer(QPrinter::HighResolution);
    ui::ApplyToPrinter(dialog.Choice(), printer);
    draw::UsePdfFileWhereNoPrinter(printer, withoutPrinter);
    const QWidget& box = m_picture ? static_cast<const QWidget&>(*m_picture) : static_cast<const QWidget&>(*this);
    const QString failure = modBitMapUtils::PrintPictureBox(picture, box, printer);
    if (!failure.isEmpty()) {
        ui::MsgBox(QStringLiteral("The picture could not be printed: ") + failure + QLatin1Char('.'),
                   ui::MsgButtons::OkOnly, QStringLiteral("Print"), ui::MsgIcon::Exclamation);
        return;
    }
    draw::TellPrintedFile(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString(),
                          QStringLiteral("picture"));
}

void Orvex::ConnectOutputRequests()
{
    frmOptions* options = m_options.get();
    connect(options, &frmOptions::PrintRequested, this, [this] { PrintPicture(); });
    connect(options, &frmOptions::CopytoClipBoardRequested, this, [this] { CopyPictureToClipboard(); });
    connect(options, &frmOptions::SavetoFileRequested, this, [this] {
        HourglassThenBefore hourglass(*this);
        SavePictureToFile();
    });
}

void Orvex::ShowAboutBox()
{
    frmAbout about(this);
    about.exec();
}

} // namespace viewer3d
