// The Information window's print of every block of the drawn map, read back text by text: the
// list filled as the "InformationTool" key fills it, then its pages laid out on the program's
// printer as Print lays them out (into a PDF, measured with the printer's own fonts), each text
// compared with its cell instead of being drawn.

#include "LargeMapBench.h"

#include "app/ui/forms/dataentry/frmInfoGrid.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/draw/painter/PrinterSurface.h"
#include "platform/ui/EditableGrid.h"

#include <QDir>

namespace {

// The printer that reads each data text against the cell it stands for (the texts come in the
// order of the grid's cells, the bold captions of each page among them) and draws nothing.
class ReadBackPrinter final : public draw::PrinterSurface {
public:
    ReadBackPrinter(const QString& pdf, const ui::EditableGrid& grid)
        : PrinterSurface(pdf), grid_(grid), size_(FontSize())
    {
    }

    void Print(const QString& text) override
    {
        if (FontBold())
            return;
        QString cell;
        while (cell.isEmpty() && row_ < grid_.Rows()) {
            cell = grid_.TextMatrix(row_, column_);
            if (++column_ == grid_.Cols())
                column_ = 0, ++row_;
        }
        ++printed_;
        if (text == cell) {
            smaller_ += FontSize() < size_ ? 1 : 0;
            return;
        }
        if (!text.isEmpty() && text == QString(text.size(), QLatin1Char('#'))) {
            ++marked_;
            return;
        }
        ++cut_;
        cutAtStart_ += cell.startsWith(text) ? 0 : 1;
        lostSign_ += cell.startsWith(QLatin1Char('-')) && !text.startsWith(QLatin1Char('-')) ? 1 : 0;
    }
    void Line(double, double, double, double, draw::Color) override {}
    void Lines(std::span<const draw::Segment>, draw::Color) override {}

    QString Summary() const
    {
        return QStringLiteral("%1 texts printed: %2 cut (%3 at their start, %4 lost their minus sign), %5 whole in a "
                              "smaller type, %6 marked as without room")
            .arg(printed_)
            .arg(cut_)
            .arg(cutAtStart_)
            .arg(lostSign_)
            .arg(smaller_)
            .arg(marked_);
    }

private:
    const ui::EditableGrid& grid_;
    const double size_;
    int row_ = 1, column_ = 0;
    long printed_ = 0, cut_ = 0, cutAtStart_ = 0, lostSign_ = 0, smaller_ = 0, marked_ = 0;
};

bench::RegisterLargeMapCommand printedValues(
    "grid-print-values", "the Information window on every block, its printed pages read back against its cells",
    [](bench::LargeMapRun& run) {
        frmTheMainForm& main = run.Main();
        frmInfoGrid window(&main);
        run.Step("grid-print-values.open", [&] {
            main.ShowMapWindow();
            window.InformationRetrieval();
        });
        ui::EditableGrid& grid = *window.Grid();
        QStringList widths;
        for (int c = 0; c < grid.Cols(); ++c)
            widths << QStringLiteral("%1 %2").arg(grid.TextMatrix(0, c)).arg(grid.ColWidth(c));
        run.Note(QStringLiteral("%1 rows; column widths: %2").arg(grid.Rows() - 1).arg(widths.join(QStringLiteral(", "))));
        ReadBackPrinter printer(QDir(run.Folder()).filePath(QStringLiteral("table.pdf")), grid);
        run.Step("grid-print-values", [&] { modMiscellaneousCode::PrintGridContents(grid, printer); });
        printer.KillDoc();
        run.Note(printer.Summary());
    });

}  // namespace
