#include "platform/draw/painter/PrinterSurface.h"

#include "platform/testsupport/TempFolder.h"
#include "platform/ui/UiServices.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace {

using draw::PrinterSurface;

struct PdfPages {
    bool isPdf = false;
    int pages = 0;
    double width = 0;  // of the first page's media box, in points
    double height = 0;
};

// Reads the page objects of a PDF written by the printer: no stream needs unpacking.
PdfPages ReadPdf(const QString& file)
{
    PdfPages result;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = f.readAll();
    result.isPdf = bytes.startsWith("%PDF");
    const QString text = QString::fromLatin1(bytes);
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![s\w]))"));
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++result.pages;
    }
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    const auto m = box.match(text);
    if (m.hasMatch()) {
        result.width = m.captured(3).toDouble() - m.captured(1).toDouble();
        result.height = m.captured(4).toDouble() - m.captured(2).toDouble();
    }
    return result;
}

void DrawAPage(draw::Surface& surface)
{
    surface.setScale(0, 100, 100, -100);
    surface.setFillStyle(draw::Fill::Solid);
    surface.setFillColor(draw::RGB(200, 0, 0));
    surface.Box(10, 90, 90, 10, draw::kBlack);
    surface.setCurrentX(10);
    surface.setCurrentY(95);
    surface.Print(QStringLiteral("Estimation"));
}

TEST(PrinterSurface, APrintedDrawingIsOnePdfPage)
{
    testsupport::TempFolder folder;
    const QString file = folder.file(QStringLiteral("map.pdf"));
    {
        PrinterSurface printer(file);
        EXPECT_TRUE(printer.IsPrinter());
        EXPECT_EQ(printer.OutputFile(), file);
        DrawAPage(printer);
        printer.EndDoc();
        EXPECT_TRUE(printer.FailureText().isEmpty());
    }
    const PdfPages pdf = ReadPdf(file);
    EXPECT_TRUE(pdf.isPdf);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_GT(pdf.height, pdf.width);
}

TEST(PrinterSurface, OrientationCountsOnlyBeforeTheJobStarts)
{
    testsupport::TempFolder folder;
    const QString landscape = folder.file(QStringLiteral("landscape.pdf"));
    {
        PrinterSurface printer(landscape);
        const int portraitWidth = printer.Width();
        printer.Cls(); // clears nothing and starts nothing
        printer.setOrientation(draw::Orientation::Landscape);
        EXPECT_GT(printer.Width(), portraitWidth);
        DrawAPage(printer);
        printer.setOrientation(draw::Orientation::Portrait); // the page is laid out by now
        printer.EndDoc();
    }
    const PdfPages pdf = ReadPdf(landscape);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_GT(pdf.width, pdf.height);
}

TEST(PrinterSurface, IsNeverClearedAndMapsTheScaleOntoThePrintablePage)
{
    testsupport::TempFolder folder;
    PrinterSurface printer(folder.file(QStringLiteral("page.pdf")));
    ASSERT_GT(printer.Width(), 0);
    ASSERT_GT(printer.Height(), 0);
    EXPECT_EQ(printer.Width(), printer.Printer().width());
    printer.setScale(-40, 120, 280, -140);
    const QPointF corner = printer.ToDevice({240, -20});
    EXPECT_NEAR(corner.x(), printer.Width(), 1e-9);
    EXPECT_NEAR(corner.y(), printer.Height(), 1e-9);

    printer.Line(0, 0, 10, 10, draw::kBlack); // leaves the position at its end
    printer.Cls();
    EXPECT_EQ(printer.CurrentX(), 10);
    EXPECT_EQ(printer.CurrentY(), 10);
    printer.EndDoc();
}

// A field of cells is one picture on the page, compressed without loss (a lossy one would blur
// the cells' colours and edges) and not smoothed; large cells take several of its pixels each,
// so that the page shows them as finely as a printed page does, small ones one each.
TEST(PrinterSurface, AFieldOfCellsIsOnePictureKeepingItsColours)
{
    testsupport::TempFolder folder;
    const QString file = folder.file(QStringLiteral("cells.pdf"));
    double pixelsPerInch = 0, across = 0, down = 0;
    {
        PrinterSurface printer(file);
        printer.setScale(0, 100, 100, -100);
        pixelsPerInch = printer.PixelsPerInch();
        across = 0.8 * printer.Width();
        down = 0.1 * printer.Height();
        printer.FilledCells(10, 10, 90, 20, 2500, 3, [](int row, std::span<draw::Color> colours) {
            for (std::size_t i = 0; i < colours.size(); ++i)
                colours[i] = draw::RGB(int(i % 256), int(i / 256), 40 * row);
        });
        printer.EndDoc();
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    static const QRegularExpression image(QStringLiteral(R"(/Subtype\s*/Image)"));
    EXPECT_EQ(text.count(image), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("DCTDecode"))) << "no lossy compression";
    EXPECT_FALSE(text.contains(QStringLiteral("/Interpolate true")));
    static const QRegularExpression size(QStringLiteral(R"(/Width\s+(\d+)\s*/Height\s+(\d+))"));
    const auto m = size.match(text);
    ASSERT_TRUE(m.hasMatch());
    // 2500 columns are finer than 300 an inch over the field: one pixel each. 3 rows are not:
    // a whole number of pixels each, as many as 300 an inch gives.
    ASSERT_GT(2500, across / pixelsPerInch * 300);
    EXPECT_EQ(m.captured(1).toInt(), 2500);
    EXPECT_EQ(m.captured(2).toInt() % 3, 0);
    EXPECT_EQ(m.captured(2).toInt() / 3, int(std::floor(down / pixelsPerInch * 300 / 3)));
}

TEST(PrinterSurface, AFileThatCannotBeWrittenIsSaidByName)
{
    testsupport::TempFolder folder;
    const QString file = folder.file(QStringLiteral("no such folder/map.pdf"));
    PrinterSurface printer(file);
    DrawAPage(printer);
    printer.EndDoc();
    EXPECT_TRUE(printer.FailureText().contains(QStringLiteral("map.pdf"))) << printer.FailureText().toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST(PrinterSurface, ThePrintDialogsChoicesSetUpTheJob)
{
    testsupport::TempFolder folder;
    ui::PrintDialogResult choice;
    choice.cancelled = false;
    choice.outputFile = folder.file(QStringLiteral("chosen.pdf"));
    choice.landscape = true;
    {
        PrinterSurface printer(choice, folder.file(QStringLiteral("fallback.pdf")));
        EXPECT_EQ(printer.OutputFile(), choice.outputFile);
        DrawAPage(printer);
        printer.EndDoc();
    }
    const PdfPages chosen = ReadPdf(choice.outputFile);
    EXPECT_EQ(chosen.pages, 1);
    EXPECT_GT(chosen.width, chosen.height);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("fallback.pdf"))));
}

TEST(PrinterSurface, WithoutAPrinterTheJobGoesIntoTheCallersPdf)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer; nothing is printed on it";
    testsupport::TempFolder folder;
    ui::PrintDialogResult choice;
    choice.cancelled = false;
    const QString fallback = folder.file(QStringLiteral("fallback.pdf"));
    {
        PrinterSurface printer(choice, fallback);
        EXPECT_EQ(printer.OutputFile(), fallback);
        DrawAPage(printer);
        printer.EndDoc();
    }
    EXPECT_EQ(ReadPdf(fallback).pages, 1);
}

} // namespace

namespace {

TEST(PrinterSurfacePages, NewPageAddsAPageOnlyAfterDrawingAndKillDocLeavesNoFile)
{
    testsupport::TempFolder folder;
    const QString pdf = folder.file("two.pdf");
    {
        draw::PrinterSurface printer(pdf);
        printer.NewPage(); // nothing drawn yet: no page to end
        printer.Line(0, 0, 100, 100, draw::kBlack);
        printer.NewPage();
        printer.Line(0, 0, 100, 100, draw::kBlack);
        printer.EndDoc();
    }
    EXPECT_EQ(ReadPdf(pdf).pages, 2);

    const QString killed = folder.file("killed.pdf");
    draw::PrinterSurface printer(killed);
    printer.Line(0, 0, 100, 100, draw::kBlack);
    printer.KillDoc();
    printer.EndDoc();
    EXPECT_FALSE(QFile::exists(killed));
}

} // namespace
