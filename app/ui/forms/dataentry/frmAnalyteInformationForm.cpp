#include "app/ui/forms/dataentry/frmAnalyteInformationForm.h"

#include "platform/ui/EditableGrid.h"

#include <QCloseEvent>
#include <QPointer>

namespace {

constexpr long kHumanHealthAnalysis = 2;
// Twips at the layouts' 15 per pixel.
constexpr int kPropertyColumnWidth = 1500 / 15;
constexpr int kValueColumnWidth = 2050 / 15;

} // namespace

frmAnalyteInformationForm::frmAnalyteInformationForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("frmAnalyteInformationForm");
    setWindowTitle("General Information");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_grid = new ui::EditableGrid(this);
    m_grid->setObjectName("PropertiesGrid");
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resize(kPropertyColumnWidth + kValueColumnWidth + 4, 7 * 24);
}

void frmAnalyteInformationForm::SetupAnalyteInformationForm(bool registered, const QString& casNumber,
                                                             const QString& contaminantName, long selectedAnalysis,
                                                             long analysisIndex, dao::Database& /*db*/,
                                                             RiskBridge& risk)
{
    ui::EditableGrid& grid = *m_grid;
    grid.setGeometry(rect());
    grid.SetCols(2);
    grid.SetRows(7);
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    grid.Clear();
    const char* properties[] = {"Property", "Name", "CAS", "Rad/NonRad", "Carc/Noncarc", "Organic", "Volatile Organic"};
    for (int row = 0; row < 7; ++row)
        grid.SetTextMatrix(row, 0, properties[row]);
    grid.SetTextMatrix(0, 1, "Value");
    grid.SetColWidth(0, kPropertyColumnWidth);
    grid.SetColWidth(1, kValueColumnWidth);
    grid.SetTextMatrix(1, 1, contaminantName);
    grid.SetTextMatrix(2, 1, registered ? casNumber : QStringLiteral("(None)"));

    RiskBridge::ToxicologicalClasses classes;
    QString failure;
    // Without the component (or a row of the table) the classes are simply not known.
    if (selectedAnalysis == kHumanHealthAnalysis && registered
        && risk.ReadToxicologicalClasses({qint32(analysisIndex)}, classes, failure) && !classes.Radionuclide.empty()) {
        auto flag = [](const std::vector<bool>& list) { return !list.empty() && list[0]; };
        grid.SetTextMatrix(3, 1, flag(classes.Radionuclide) ? "Rad" : "Nonrad");
        QString carcinogenic;
        if (flag(classes.Carcinogen))
            carcinogenic = "Carc";
        if (flag(classes.Noncarcinogen))
            carcinogenic = "Noncarc";
        if (flag(classes.Carcinogen) && flag(classes.Noncarcinogen))
            carcinogenic = "Both";
        grid.SetTextMatrix(4, 1, carcinogenic);
        // Inorganic substances and radionuclides are not organic; every other class is.
        const bool organic = !flag(classes.Inorganic) && !flag(classes.Radionuclide);
        grid.SetTextMatrix(5, 1, organic ? "Yes" : "No");
        grid.SetTextMatrix(6, 1, flag(classes.VolatileOrganic) ? "Yes" : "No");
    }
    // The window fits its seven rows, inside a fixed border.
    int height = 2 * grid.frameWidth();
    for (int row = 0; row < grid.Rows(); ++row)
        height += grid.RowHeight(row);
    resize(kPropertyColumnWidth + kValueColumnWidth + 2 * grid.frameWidth(), height);
    show();
    raise();
}

QString frmAnalyteInformationForm::Value(int row) const { return m_grid->TextMatrix(row, 1); }

void frmAnalyteInformationForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

void frmAnalyteInformationForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_grid->setGeometry(rect());
    m_grid->SetColWidth(1, std::max(0, m_grid->viewport()->width() - m_grid->ColWidth(0)));
}

namespace {
QPointer<frmAnalyteInformationForm>& TheWindow()
{
    static QPointer<frmAnalyteInformationForm> window;
    return window;
}
} // namespace

frmAnalyteInformationForm* AnalyteInformationForm(QWidget* parent)
{
    if (!TheWindow())
        TheWindow() = new frmAnalyteInformationForm(parent);
    return TheWindow();
}

void HideAnalyteInformationForm()
{
    if (TheWindow())
        TheWindow()->close();
}
