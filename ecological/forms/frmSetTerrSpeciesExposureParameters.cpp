#include "ecological/forms/frmSetTerrSpeciesExposureParameters.h"

#include "ecological/EcologicalComponent.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace ecological {

frmSetTerrSpeciesExposureParameters::frmSetTerrSpeciesExposureParameters(QWidget* parent)
    : ParameterTableWindow(parent, {"frmSetTerrSpeciesExposureParameters",
                                    "Set Species-Specific Terrestrial Exposure Parameters",
                                    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint,
                                    "speciesparameters.csv", "Terrestrial Species Exposure Parameters"})
{
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    Body()->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    auto* instruction = new QLabel(QStringLiteral(
        "Select a species to view (and change if necessary) the default exposure parameters used in determining "
        "the daily contaminant dose received from exposure to soil."));
    instruction->setWordWrap(true);
    instruction->setMaximumWidth(260);
    left->addWidget(instruction);
    auto* lists = new QHBoxLayout;
    m_speciesBox = new QComboBox;
    m_speciesBox->setObjectName(QStringLiteral("cmbCommonName"));
    m_sexAgeBox = new QComboBox;
    m_sexAgeBox->setObjectName(QStringLiteral("cmbSexAge"));
    lists->addWidget(m_speciesBox, 1);
    lists->addWidget(m_sexAgeBox);
    left->addLayout(lists);
    m_scientificName = new QLabel;
    m_scientificName->setObjectName(QStringLiteral("lblScientificName"));
    QFont emphasis = m_scientificName->font();
    emphasis.setBold(true);
    emphasis.setItalic(true);
    m_scientificName->setFont(emphasis);
    left->addWidget(m_scientificName);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("picSpeciesImage"));
    m_picture->setMaximumSize(240, 200);
    m_picture->setScaledContents(false);
    left->addWidget(m_picture);
    left->addStretch();
    body->addLayout(left);

    // Two columns of frames, each row a label, a box and its units.
    const auto& rows = SpeciesParameterRows();
    const QStringList firstColumn{"Food Ingestion Parameters", "Soil Ingestion Parameters",
                                  "Dermal Contact Parameters"};
    const QStringList secondColumn{"Mammalian Prey Diet", "Soil Inhalation Parameters", "Physical Parameters"};
    for (const QStringList& frames : {firstColumn, secondColumn}) {
        auto* column = new QVBoxLayout;
        for (const QString& caption : frames) {
            auto* frame = new QGroupBox(caption);
            if (caption == QLatin1String("Mammalian Prey Diet"))
                frame->setToolTip(QStringLiteral("These values are used when the Fraction mammal food ingestion "
                                                 "parameter is greater than zero"));
            auto* grid = new QGridLayout(frame);
            int line = 0;
            for (int i = 0; i < kSpeciesParameterCount; ++i) {
                const SpeciesParameterRow& row = rows.at(std::size_t(i));
                if (caption != QLatin1String(row.frame))
                    continue;
                auto* box = new QLineEdit;
                box->setObjectName(QString::fromLatin1(row.box));
                box->setFixedWidth(80);
                auto* units = new QLabel(QString::fromLatin1(row.units));
                grid->addWidget(new QLabel(QString::fromLatin1(row.label)), line, 0);
                grid->addWidget(box, line, 1);
                grid->addWidget(units, line, 2);
                m_boxes.at(std::size_t(i)) = box;
                m_units.at(std::size_t(i)) = units;
                ++line;
            }
            column->addWidget(frame);
        }
        column->addStretch();
        body->addLayout(column);
    }

    auto* rangeCaption = new QLabel(QStringLiteral("Range:"));
    QFont bold = rangeCaption->font();
    bold.setBold(true);
    rangeCaption->setFont(bold);
    m_range = new QLabel;
    m_range->setObjectName(QStringLiteral("lblRange"));
    m_range->setWordWrap(true);
    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(8, 4, 8, 0);
    bottom->addWidget(rangeCaption);
    bottom->addWidget(m_range);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_save = new QPushButton(QStringLiteral("Save Changes"));
    m_save->setObjectName(QStringLiteral("cmdSaveChanges"));
    m_exit = new QPushButton(QStringLiteral("Exit"));
    m_exit->setObjectName(QStringLiteral("cmdExit"));
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);
    buttons->addStretch();
    bottom->addLayout(buttons);
    Body()->addLayout(bottom);

    connect(m_save, &QPushButton::clicked, this, &frmSetTerrSpeciesExposureParameters::SaveFormData);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_boxes.at(4), &QLineEdit::textChanged, this, &frmSetTerrSpeciesExposureParameters::ControlPreyBoxes);
    connect(m_speciesBox, &QComboBox::currentTextChanged, this, &frmSetTerrSpeciesExposureParameters::ListChosen);
    connect(m_sexAgeBox, &QComboBox::currentTextChanged, this, &frmSetTerrSpeciesExposureParameters::ListChosen);
}

void frmSetTerrSpeciesExposureParameters::ShowTheEditor()
{
    m_firstFormShow = true;
    CenterFormOnScreen(this);
    QStringList species;
    for (long i = 1; i <= m_species.UBound(); ++i)
        species << m_species(i);
    species.sort();
    m_speciesBox->clear();
    m_speciesBox->addItems(species);
    m_sexAgeBox->clear();
    for (const char* sexAge : kSexAgeClasses)
        m_sexAgeBox->addItem(QString::fromLatin1(sexAge));
    m_speciesBox->setCurrentIndex(species.isEmpty() ? -1 : 0);
    m_sexAgeBox->setCurrentIndex(0);
    m_firstFormShow = false;
    LoadFormData();
    ControlPreyBoxes();
    LoadFlexGrid();
    exec();
}

void frmSetTerrSpeciesExposureParameters::ListChosen()
{
    if (!m_firstFormShow && (m_speciesBox->currentText() != m_speciesSelected ||
                             m_sexAgeBox->currentText() != m_sexAgeSelected))
        LoadFormData();
    LoadFlexGrid();
}

void frmSetTerrSpeciesExposureParameters::LoadFormData()
{
    m_speciesSelected = m_speciesBox->currentText();
    m_sexAgeSelected = m_sexAgeBox->currentText();
    const QString picture = PictureFileOf(m_speciesSelected);
    if (picture.isEmpty()) {
        ui::MsgBox(QStringLiteral("Picture for species not found."));
        m_picture->clear();
    } else {
        const QPixmap image(runtime::ShippedFile(QStringLiteral("ecosupport/") + picture));
        if (!image.isNull())
            m_picture->setPixmap(image.scaled(m_picture->maximumSize(), Qt::KeepAspectRatio));
    }
    if (!m_database)
        return;
    // Every box takes the selected species' value, an empty one where the table has none, so
    // no value of the species shown before can be saved under this one.
    const SpeciesRecord record = LoadSpeciesRecord(*m_database, m_sexAgeSelected, m_speciesSelected);
    m_scientificName->setText(record.scientificName);
    m_range->setText(record.range);
    for (int i = 0; i < kSpeciesParameterCount; ++i)
        m_boxes.at(std::size_t(i))->setText(record.values.at(std::size_t(i)));
}

void frmSetTerrSpeciesExposureParameters::ControlPreyBoxes()
{
    const bool open = PreyBoxesEnabled(m_boxes.at(4)->text());
    for (int i = 11; i < kSpeciesParameterCount; ++i)
        m_boxes.at(std::size_t(i))->setEnabled(open);
}

SpeciesParameterTexts frmSetTerrSpeciesExposureParameters::Texts() const
{
    SpeciesParameterTexts texts;
    for (int i = 0; i < kSpeciesParameterCount; ++i)
        texts.at(std::size_t(i)) = m_boxes.at(std::size_t(i))->text();
    return texts;
}

void frmSetTerrSpeciesExposureParameters::LoadFlexGrid()
{
    runtime::GridContents contents;
    FillSpeciesSummary(m_speciesBox->currentText(), m_sexAgeBox->currentText(), Texts(),
                       modGridOutput::GridTextMeasure(*m_grid), contents);
    ui::LoadGridContents(*m_grid, contents);
}

void frmSetTerrSpeciesExposureParameters::SaveFormData()
{
    if (!m_database)
        return;
    m_sexAgeSelected = m_sexAgeBox->currentText();
    const SpeciesSaveOutcome outcome =
        SaveSpeciesParameters(*m_database, m_sexAgeSelected, m_speciesSelected, Texts());
    for (int i = 0; i < kSpeciesParameterCount; ++i)
        m_boxes.at(std::size_t(i))->setText(outcome.boxes.at(std::size_t(i)));
    for (const QString& message : outcome.messages)
        ui::MsgBox(message);
    LoadFlexGrid();
}

}  // namespace ecological
