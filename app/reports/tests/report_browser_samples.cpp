// Writes sample reports through the real report generators into the folder given as the first
// argument, and "manifest.json" there: for each report its file, the numbers of tables, rows
// and cells it was written with, and texts its page must show. The browser check opens them.
//
//   report_browser_samples <folder>

#include "app/modelling/tests/designs_TestSupport.h"
#include "app/reports/modAddToReport.h"
#include "app/reports/modGeostatisticalSections.h"
#include "app/reports/modReportGenerators.h"
#include "app/reports/tests/ReportSampleState.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/ui/EditableGrid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

namespace doc = modHTMLDocumenter;
using C = clsDocumentationTracker::Component;

// One row of the table in main. Each row gets its own program state, report folder and manifest
// entry, so a new sample needs only a new row there.
struct Sample {
    QString name;      // the report's file name without ".html", and its folder
    QString key;       // the tracker
    qint32 picture;    // the picture-content code of the result
    long current;      // the current item (2 is the pooled one)
    QString contaminant;
    std::vector<C> ticked;
    // True hands the filled grid to the tracker as the result, false the painted picture.
    bool grid = false;
    QStringList texts; // besides the caption
};

// Counts tags in either letter case. The callers end a pattern with [\s>] so that a longer tag
// name does not match: "<t[dh][\s>]" finds "<td>" and "<th class=..." but not "<thead>".
int Count(const QString& html, const QString& pattern)
{
    return int(html.count(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)));
}

// A picture with a cross on it, so the page's image shows where it is.
void Paint(draw::PictureBoxWidget& box)
{
    box.resize(240, 160);
    auto& surface = box.Surface();
    // The ends of the lines come from the image itself, not from the size asked for above, so the
    // cross reaches the corners whatever size the image has.
    const QSize size = surface.Image().size();
    surface.Line(0, 0, size.width(), size.height(), draw::kBlack);
    surface.Line(0, size.height(), size.width(), 0, draw::kBlack);
}

} // namespace

int main(int argc, char** argv)
{
    // Widgets are made further down, and Qt needs a living application object before the first of
    // them.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: report_browser_samples <folder>\n");
        return 2;
    }
    // The manifest repeats this path for each report, so it is made absolute and holds from any
    // working folder.
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "the folder %s cannot be made\n", qPrintable(out));
        return 1;
    }

    // Component numbers start at 1, and the last one is included.
    std::vector<C> every;
    for (long k = 1; k <= clsDocumentationTracker::kNumberOfDocumentationOptions; ++k)
        every.push_back(C(k));
    // "statistics" and "markup" share a tracker key and the grid result; they differ in the
    // contaminant, whose <, > and & have to reach the page as text and not as tags.
    const std::vector<Sample> samples{
        {"contaminant", "8", 8, 1, "Lead", every, false, {"Grid Specifications", "DATA Values"}},
        {"pooled", "10", 10, 2, "Pooled soil",
         {C::ResultComponent, C::GridComponent, C::GeospatialComponent, C::DataComponent, C::DecisionComponent,
          C::AsciiComponent},
         false, {"Interpolation Schemes", "Area of Concern Volume  = 1234.5"}},
        {"statistics", "StatisticalTable", 8, 1, "Lead", {C::ResultComponent}, true, {"Mean"}},
        {"non_ascii", "8", 8, 1, QString::fromUtf8("Blei-\xC3\x96ls\xC3\xA4ure \xC3\x84ther"),
         {C::ResultComponent, C::GridComponent}, false, {}},
        {"markup", "StatisticalTable", 8, 1, "Zinc <Zn> & Co", {C::ResultComponent}, true, {}},
    };

    QJsonArray reports;
    for (const Sample& sample : samples) {
        ProgramStateScope scope;
        ProgramState& s = State();
        reportstesting::UseSampleState(s);
        // Item 1 is never the pooled one, so the pooled sample keeps "Lead" there, while its
        // caption still says "Pooled soil".
        s.ContaminantNames(1) = sample.contaminant == "Pooled soil" ? QStringLiteral("Lead") : sample.contaminant;
        s.PictureContent = sample.picture;
        s.CurrentContaminantIndex = sample.current;
        s.ResultValues.ReDim(1, 16);
        s.IncludeFlags.ReDim(1, 16);
        // Each fifth cell has no value and each third is left out: cell 4 holds 1.0 and is
        // included, cell 5 holds -1E+20, cell 6 holds 1.5 but is excluded, and cell 15 is both
        // empty and excluded.
        for (long b = 1; b <= 16; ++b) {
            s.ResultValues(b) = b % 5 == 0 ? -1E+20 : double(b) / 4;
            s.IncludeFlags(b) = b % 3 != 0;
        }
        s.DataIsIncluded = workspacetesting::ZeroBased<bool>({false, true, true, true, true});
        s.DataResultValues = s.DataValues;

        const QString dir = out + "/" + sample.name;
        // Clears what an earlier run left, so the folder holds only files of this run.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString file = dir + "/" + sample.name + ".html";
        auto& list = *(s.OpenReportList = std::make_shared<modDatabaseOperations::OpenReportList>());
        list.alNumberOfReports = 1;
        list.alReportId = 1;
        list.asHTMLReportNames = {sample.name + ".html"};
        list.asHTMLReportDirectories = {dir};
        // The samples are written straight into the report file.
        list.asTemporaryHTMLFiles = {file};
        list.abHTMLFileHasChanged = {false};

        // The tracker is given the addresses of these local objects, so they must live until the
        // components have been added.
        draw::PictureBoxWidget picture("pbx");
        Paint(picture);
        draw::PictureBoxWidget threeD("pbx3d");
        Paint(threeD);
        ui::EditableGrid grid;
        // Row 0 is the heading. The third column repeats the contaminant there and has no text
        // below it.
        grid.SetCols(3);
        grid.SetRows(3);
        grid.SetFixedRows(1);
        for (int c = 0; c < 3; ++c)
            grid.SetTextMatrix(0, c, c == 0 ? QStringLiteral("Statistic") : sample.contaminant);
        grid.SetTextMatrix(1, 0, "Mean");
        grid.SetTextMatrix(1, 1, "2.5");
        grid.SetTextMatrix(2, 0, "Maximum");
        grid.SetTextMatrix(2, 1, "4");

        designstest::FakeRiskBridge risk;
        risk.carcinogen[11] = true;
        doc::ReportServices services;
        const QString caption = QStringLiteral("Estimate of ") + sample.contaminant;
        // The lambda holds the caption by reference, so the caption must outlive the services.
        services.MapWindowCaption = [&] { return caption; };
        services.Risk = &risk;

        auto& tracker = *s.DocumentationObjects->Item(sample.key);
        // Clears all options first, so that exactly the sample's ticked ones are set whatever the
        // tracker started with.
        for (long k = 1; k <= clsDocumentationTracker::kNumberOfDocumentationOptions; ++k)
            tracker.setDocumentationOptionChecked(k, false);
        for (C k : sample.ticked)
            tracker.setDocumentationOptionChecked(k, true);
        tracker.setResultObject(sample.grid ? static_cast<QObject*>(&grid) : &picture);
        tracker.setThreeDResultObject(&threeD);
        doc::OfferReports(tracker, list);
        doc::AddChosenComponents(tracker, 1, list, services);
        doc::ReportWriter().EndPage(file);

        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "the sample %s was not written\n", qPrintable(file));
            return 1;
        }
        // Latin-1 turns each byte into one character and cannot fail. The counts look only for
        // ASCII tags, so the page's real encoding does not matter to them.
        const QString html = QString::fromLatin1(in.readAll());
        // Every sample's result gets a caption: none of them is a pooled grid.
        QStringList texts = sample.texts;
        texts << QStringLiteral("Figure: ") + caption;
        if (sample.grid)
            texts << sample.contaminant;
        QJsonObject entry{{"file", file},
                          {"tables", Count(html, "<table[\\s>]")},
                          {"rows", Count(html, "<tr[\\s>]")},
                          {"cells", Count(html, "<t[dh][\\s>]")},
                          {"texts", QJsonArray::fromStringList(texts)}};
        reports.append(entry);
    }

    // Reached only when all samples were written; a sample that fails ends the run before this.
    QFile manifest(out + "/manifest.json");
    if (!manifest.open(QIODevice::WriteOnly)
        || manifest.write(QJsonDocument(QJsonObject{{"reports", reports}}).toJson()) < 0) {
        std::fprintf(stderr, "the manifest cannot be written in %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%d sample reports in %s\n", int(reports.size()), qPrintable(out));
    return 0;
}
