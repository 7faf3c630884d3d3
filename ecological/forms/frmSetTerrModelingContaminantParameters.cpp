#include "ecological/forms/frmSetTerrModelingContaminantParameters.h"

#include "ecological/forms/modFormUtilities.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ecological {

namespace {

const QString kBio = QStringLiteral("(mg/kg)/(mg/kg)");

}  // namespace

frmSetTerrModelingContaminantParameters::frmSetTerrModelingContaminantParameters(QWidget* parent)
    : ParameterTableWindow(parent, {"frmSetTerrModelingContaminantParameters",
                                    "Set Terrestrial Modeling Contaminant Parameters",
                                    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                                    "contaminantparameters.csv", "Terrestrial Modeling Contaminant Parameters"})
{
    for (int i = 0; i < kContaminantBoxCount; ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(QString::fromLatin1(ContaminantBoxColumns().at(std::size_t(i)).box));
        box->setFixedWidth(90);
        m_boxes.at(std::size_t(i)) = box;
    }
    const char* groupNames[] = {"optVolatile", "optFoliageModel", "optSeedModel", "optEarthwormModel",
                                "optMammalModel"};
    const QStringList captions[] = {{"Volatile", "Non-Volatile"},
                                    {"Custom BAF", "Kow-based BAF", "Tissue Regression"},
                                    {"Custom BAF", "Kow-based BAF", "Tissue Regression"},
                                    {"Custom BAF", "Kow-based BAF", "Tissue Regression"},
                                    {"Custom BAF", "Tissue Regression", "Custom BAF", "Tissue Regression"}};
    for (int g = 0; g < kContaminantGroupCount; ++g) {
        auto* group = new QButtonGroup(this);
        for (int i = 0; i < captions[g].size(); ++i) {
            auto* option = new QRadioButton(captions[g].at(i));
            option->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(groupNames[g])).arg(i));
            group->addButton(option, i);
            m_options.at(std::size_t(g)).push_back(option);
        }
        connect(group, &QButtonGroup::idClicked, this, [this] { ControlInputBoxes(); });
    }
    m_kowFoliage = new QLabel;
    m_kowFoliage->setObjectName(QStringLiteral("lblLogKowBAFFoliage"));
    m_kowSeed = new QLabel;
    m_kowSeed->setObjectName(QStringLiteral("lblLogKowBAFSeed"));
    m_kowEarthworm = new QLabel;
    m_kowEarthworm->setObjectName(QStringLiteral("lblLogKowBAFEarthworm"));

    const auto frame = [](const char* caption) {
        auto* box = new QGroupBox(QString::fromLatin1(caption));
        return std::pair{box, new QGridLayout(box)};
    };
    const auto line = [](QGridLayout* grid, QWidget* first, QWidget* second = nullptr, const QString& units = {}) {
        const int row = grid->rowCount();
        grid->addWidget(first, row, 0);
        if (second)
            grid->addWidget(second, row, 1);
        if (!units.isEmpty())
            grid->addWidget(new QLabel(units), row, 2);
    };
    const auto label = [](const char* text) { return new QLabel(QString::fromLatin1(text)); };
    // The foliage, seed and earthworm frames share one make.
    const auto uptake = [&](const char* caption, int group, int baf, QLabel* kow) {
        auto [box, grid] = frame(caption);
        line(grid, Option(group, 0), m_boxes.at(std::size_t(baf)), kBio);
        line(grid, Option(group, 1), kow, kBio);
        line(grid, Option(group, 2));
        line(grid, label("Log-linear slope"), m_boxes.at(std::size_t(baf + 1)));
        line(grid, label("Log-linear intercept"), m_boxes.at(std::size_t(baf + 2)));
        return box;
    };

    QVBoxLayout* layout = Body();
    m_list = new QComboBox;
    m_list->setObjectName(QStringLiteral("cmbAnalyteName"));
    m_list->setFixedWidth(260);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(8, 4, 8, 0);
    top->addWidget(m_list);
    top->addStretch();
    layout->addLayout(top);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(8, 0, 8, 0);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    {
        auto [box, grid] = frame("Chemical Constants");
        line(grid, label("Log Octanol-Water Partitioning Coefficient (Log Kow)"), m_boxes[BoxLogKow],
             QStringLiteral("(mg/L)/(mg/L)"));
        left->addWidget(box);
    }
    {
        auto [box, grid] = frame("Inhalation");
        line(grid, Option(GroupVolatile, 0), Option(GroupVolatile, 1));
        line(grid, label("Volatilization Factor (VF)"), m_boxes[BoxVF], QStringLiteral("m3/kg"));
        line(grid, label("Particulate Emission Factor (PEF)"), m_boxes[BoxPEF], QStringLiteral("kg/m3"));
        left->addWidget(box);
    }
    left->addWidget(uptake("Soil -> Plant Concentration: Foliage", GroupFoliage, BoxFoliageBAF, m_kowFoliage));
    left->addWidget(uptake("Soil -> Plant Concentration: Seed", GroupSeed, BoxSeedBAF, m_kowSeed));
    {
        auto [box, grid] = frame("Dermal Contact");
        line(grid, label("Absorption Fraction"), m_boxes[BoxDermalABSF], QStringLiteral("mg/mg"));
        right->addWidget(box);
    }
    right->addWidget(uptake("Soil -> Invertebrate Concentration", GroupEarthworm, BoxEarthwormBAF, m_kowEarthworm));
    {
        auto [box, grid] = frame("Soil -> Small Mammal Concentration");
        line(grid, Option(GroupMammal, 0), m_boxes[BoxSoilMammalBAF], kBio);
        line(grid, Option(GroupMammal, 1));
        line(grid, label("Log-linear slope"), m_boxes[BoxSoilMammalSlope]);
        line(grid, label("Log-linear intercept"), m_boxes[BoxSoilMammalIntercept]);
        auto* diet = label("Diet -> Small Mammal Concentration");
        QFont bold = diet->font();
        bold.setBold(true);
        diet->setFont(bold);
        line(grid, diet);
        line(grid, Option(GroupMammal, 2), m_boxes[BoxDietMammalBAF], kBio);
        line(grid, Option(GroupMammal, 3));
        line(grid, label("Log-linear slope"), m_boxes[BoxDietMammalSlope]);
        line(grid, label("Log-linear intercept"), m_boxes[BoxDietMammalIntercept]);
        right->addWidget(box);
    }
    left->addStretch();
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(QStringLiteral("Save Changes"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_exit = new QPushButton(QStringLiteral("Exit"));
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_exit);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        SaveFormData();
        LoadFormData();
    });
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (!m_firstFormShow && name != m_selected)
            LoadFormData();
    });
}

void frmSetTerrModelingContaminantParameters::ShowTheEditor()
{
    CenterFormOnScreen(this);
    m_firstFormShow = true;
    m_list->clear();
    for (long i = 1; i <= m_choices.UBound(); ++i)
        m_list->addItem(m_choices(i));
    const int asked = m_list->findText(m_selected);
    m_list->setCurrentIndex(asked >= 0 ? asked : (m_list->count() > 0 ? 0 : -1));
    m_firstFormShow = false;
    LoadFormData();
    exec();
}

void frmSetTerrModelingContaminantParameters::ShowChoices(const ContaminantChoices& choices)
{
    for (int g = 0; g < kContaminantGroupCount; ++g)
        if (const std::optional<int>& button = choices.at(std::size_t(g)))
            Option(g, *button)->setChecked(true);
}

void frmSetTerrModelingContaminantParameters::LoadFormData()
{
    m_selected = m_list->currentText();
    if (!m_database)
        return;
    m_shown = LoadContaminantParameters(*m_database, m_selected);
    for (int i = 0; i < kContaminantBoxCount; ++i)
        m_boxes.at(std::size_t(i))->setText(m_shown.boxes.at(std::size_t(i)));
    ShowChoices(m_shown.choices);
    // A group whose stored code chooses no button shows none.
    for (int g = 0; g < kContaminantGroupCount; ++g) {
        if (m_shown.choices.at(std::size_t(g)))
            continue;
        QButtonGroup* group = Option(g, 0)->group();
        group->setExclusive(false);
        for (QRadioButton* option : m_options.at(std::size_t(g)))
            option->setChecked(false);
        group->setExclusive(true);
    }
    m_kowFoliage->setText(m_shown.plantKowFactor);
    m_kowSeed->setText(m_shown.plantKowFactor);
    m_kowEarthworm->setText(m_shown.earthwormKowFactor);
    ControlInputBoxes();
    LoadFlexGrid();
}

ContaminantChoices frmSetTerrModelingContaminantParameters::Choices() const
{
    ContaminantChoices choices;
    for (int g = 0; g < kContaminantGroupCount; ++g)
        for (std::size_t i = 0; i < m_options.at(std::size_t(g)).size(); ++i)
            if (m_options.at(std::size_t(g)).at(i)->isChecked())
                choices.at(std::size_t(g)) = int(i);
    return choices;
}

ContaminantTexts frmSetTerrModelingContaminantParameters::Texts() const
{
    ContaminantTexts texts;
    for (int i = 0; i < kContaminantBoxCount; ++i)
        texts.at(std::size_t(i)) = m_boxes.at(std::size_t(i))->text();
    return texts;
}

void frmSetTerrModelingContaminantParameters::ControlInputBoxes()
{
    const auto enabled = ContaminantBoxesEnabled(Choices());
    for (int i = 0; i < kContaminantBoxCount; ++i)
        if (const std::optional<bool>& open = enabled.at(std::size_t(i)))
            m_boxes.at(std::size_t(i))->setEnabled(*open);
}

bool frmSetTerrModelingContaminantParameters::SaveFormData()
{
    if (!m_database)
        return false;
    const ContaminantSaveOutcome outcome = SaveContaminantParameters(*m_database, m_selected, Texts(), Choices());
    for (int i = 0; i < kContaminantBoxCount; ++i)
        m_boxes.at(std::size_t(i))->setText(outcome.boxes.at(std::size_t(i)));
    for (const QString& message : outcome.messages)
        ui::MsgBox(message);
    LoadFlexGrid();
    return outcome.ok;
}

void frmSetTerrModelingContaminantParameters::LoadFlexGrid()
{
    ContaminantParameters shown = m_shown;
    shown.boxes = Texts();
    shown.choices = Choices();
    runtime::GridContents contents;
    FillContaminantSummary(m_selected, shown, modGridOutput::GridTextMeasure(*m_grid), contents);
    ui::LoadGridContents(*m_grid, contents);
}

}  // namespace ecological
