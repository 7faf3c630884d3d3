#include "app/ui/forms/mapwindow/frmCostLineQuery.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/logic/mapwindow/CostLines.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

frmCostLineQuery& frmCostLineQuery::Instance()
{
    static QPointer<frmCostLineQuery> kept;
    if (!kept)
        kept = new frmCostLineQuery;
    return *kept;
}

frmCostLineQuery::frmCostLineQuery(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmCostLineQuery");
    setWindowTitle("Cost Line Inquiry");
    auto* grid = new QGridLayout(this);
    const auto label = [this](int index, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString("Label1_%1").arg(index));
        return l;
    };
    QLabel* instruction =
        label(2, "Within a given scenario, leave one entry blank and Plexa will calculate the other corresponding value.");
    instruction->setWordWrap(true);
    grid->addWidget(instruction, 0, 0, 1, 4);
    for (int j = 0; j < 3; ++j)
        grid->addWidget(label(3 + j, QString("Scenario %1").arg(j + 1)), 1, 1 + j, Qt::AlignHCenter);
    grid->addWidget(label(0, "Cleanup Concentration"), 2, 0);
    grid->addWidget(label(1, "Cleanup Cost"), 3, 0);
    for (int j = 0; j < 3; ++j) {
        m_x[j] = new QLineEdit(this);
        m_x[j]->setObjectName(QString("txtXValue%1").arg(j));
        m_y[j] = new QLineEdit(this);
        m_y[j]->setObjectName(QString("txtYValue%1").arg(j));
        grid->addWidget(m_x[j], 2, 1 + j);
        grid->addWidget(m_y[j], 3, 1 + j);
    }
    m_apply = new QPushButton("Calculate", this);
    m_apply->setObjectName("cmdApply");
    m_quit = new QPushButton("Quit", this);
    m_quit->setObjectName("Command1");
    grid->addWidget(m_apply, 4, 1);
    grid->addWidget(m_quit, 4, 3);
    connect(m_apply, &QPushButton::clicked, this, &frmCostLineQuery::cmdApply_Click);
    connect(m_quit, &QPushButton::clicked, this, &QDialog::hide);
    setFixedSize(sizeHint().expandedTo({460, 0}));
    modMiscellaneousCode::CenterTheForm(this);
}

QLineEdit* frmCostLineQuery::txtXValue(int j) const { return j >= 0 && j < 3 ? m_x[j] : nullptr; }
QLineEdit* frmCostLineQuery::txtYValue(int j) const { return j >= 0 && j < 3 ? m_y[j] : nullptr; }

void frmCostLineQuery::cmdApply_Click()
{
    std::array<uilogic::CostQueryScenario, 3> scenarios;
    for (int j = 0; j < 3; ++j)
        scenarios[std::size_t(j)] = {m_x[j]->text(), m_y[j]->text()};
    const ProgramState& s = State();
    const clsPictureProperties* p = s.PictureProperties.get();
    const uilogic::CostQueryOutcome out =
        uilogic::QueryCostCurve(s.CostCurveLevels, s.CostCurveCosts, scenarios,
                                p ? p->CurrentXAxisNumberFormat : QString(), p ? p->CurrentYAxisNumberFormat : QString());
    if (!out.Message.isEmpty()) {
        ui::MsgBox(out.Message);
        return;
    }
    for (int j = 0; j < 3; ++j) {
        m_x[j]->setText(out.Scenarios[std::size_t(j)].Level);
        m_y[j]->setText(out.Scenarios[std::size_t(j)].Cost);
    }
}

void frmCostLineQuery::closeEvent(QCloseEvent* event)
{
    // Kept for the next query: only hidden.
    event->ignore();
    hide();
}
