#include "humanhealth/forms/frmHumanHealthRiskScenario.h"

#include "platform/ui/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace humanhealth {

namespace {

using Group = RiskScenarioDialogState::Group;

constexpr Group kGroups[] = {Group::Analyte, Group::Carcinogenic, Group::Age, Group::Scenario, Group::Pathway};

std::size_t Slot(Group group)
{
    return std::size_t(group);
}

} // namespace

frmHumanHealthRiskScenario::frmHumanHealthRiskScenario(RiskScenarioDialogState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(state)
{
    setObjectName(QStringLiteral("frmHumanHealthRiskScenario"));
    for (Group group : kGroups) {
        auto* frame = new QGroupBox(RiskScenarioDialogState::GroupCaption(group), this);
        auto* buttons = new QButtonGroup(this);
        // The state decides what is selected (a group may have nothing selected), so the
        // buttons never switch one another.
        buttons->setExclusive(false);
        std::vector<QRadioButton*>& options = m_options[Slot(group)];
        options.push_back(nullptr);
        const int count = RiskScenarioDialogState::OptionCount(group);
        // The land uses and pathways are many: three columns keep the dialog compact.
        const int columns = group == Group::Scenario || group == Group::Pathway ? 3 : 1;
        auto* layout = new QGridLayout(frame);
        for (int i = 1; i <= count; ++i) {
            auto* option = new QRadioButton(RiskScenarioDialogState::OptionCaption(group, i), frame);
            option->setAutoExclusive(false);
            buttons->addButton(option, i);
            options.push_back(option);
            layout->addWidget(option, (i - 1) / columns, (i - 1) % columns);
        }
        connect(buttons, &QButtonGroup::idClicked, this, [this, group](int id) {
            if (!m_refreshing)
                m_state.ClickOption(group, id);
            Refresh();
        });
        m_frames[Slot(group)] = frame;
        m_groups[Slot(group)] = buttons;
    }

    m_componentsFrame = new QGroupBox(RiskScenarioDialogState::ComponentsCaption(), this);
    auto* boxLayout = new QGridLayout(m_componentsFrame);
    m_boxes.push_back(nullptr);
    for (int box = 1; box <= RiskScenarioDialogState::kComponentBoxes; ++box) {
        auto* check = new QCheckBox(RiskScenarioDialogState::ComponentCaption(box), m_componentsFrame);
        boxLayout->addWidget(check, (box - 1) / 4, (box - 1) % 4);
        connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
            if (!m_refreshing)
                m_state.ClickBox(box, ticked);
            Refresh();
        });
        m_boxes.push_back(check);
    }

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("TheOKButton"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &frmHumanHealthRiskScenario::OKClicked);

    auto* top = new QHBoxLayout;
    for (Group group : {Group::Analyte, Group::Carcinogenic, Group::Age})
        top->addWidget(m_frames[Slot(group)]);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(m_frames[Slot(Group::Scenario)]);
    main->addWidget(m_frames[Slot(Group::Pathway)]);
    main->addWidget(m_componentsFrame);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addStretch();
    main->addLayout(bottom);
    main->setSizeConstraint(QLayout::SetFixedSize);

    m_state.Changed = [this] { Refresh(); };
    Refresh();
}

frmHumanHealthRiskScenario::~frmHumanHealthRiskScenario()
{
    m_state.Changed = nullptr;
}

void frmHumanHealthRiskScenario::ShowScenarioOptions()
{
    m_state.SetupRiskOptions();
    ShowModally();
}

void frmHumanHealthRiskScenario::ShowModally()
{
    Refresh();
    adjustSize();
    ui::CenterTheForm(this);
    exec();
}

QRadioButton* frmHumanHealthRiskScenario::Option(Group group, int option) const
{
    const auto& options = m_options[Slot(group)];
    return option >= 1 && option < int(options.size()) ? options[std::size_t(option)] : nullptr;
}

QCheckBox* frmHumanHealthRiskScenario::ComponentBox(int box) const
{
    return box >= 1 && box < int(m_boxes.size()) ? m_boxes[std::size_t(box)] : nullptr;
}

QGroupBox* frmHumanHealthRiskScenario::Frame(Group group) const
{
    return m_frames[Slot(group)];
}

void frmHumanHealthRiskScenario::Refresh()
{
    m_refreshing = true;
    setWindowTitle(m_state.Caption);
    for (Group group : kGroups) {
        m_frames[Slot(group)]->setEnabled(m_state.IsFrameEnabled(group));
        for (int i = 1; i <= RiskScenarioDialogState::OptionCount(group); ++i) {
            QRadioButton* option = Option(group, i);
            option->setChecked(m_state.IsSelected(group, i));
            option->setEnabled(m_state.IsOptionEnabled(group, i));
        }
    }
    m_componentsFrame->setEnabled(m_state.IsComponentsFrameEnabled());
    for (int box = 1; box <= RiskScenarioDialogState::kComponentBoxes; ++box) {
        m_boxes[std::size_t(box)]->setChecked(m_state.IsTicked(box));
        m_boxes[std::size_t(box)]->setEnabled(m_state.IsBoxEnabled(box));
    }
    m_refreshing = false;
}

void frmHumanHealthRiskScenario::OKClicked()
{
    if (m_state.PressOK())
        accept();
}

void frmHumanHealthRiskScenario::closeEvent(QCloseEvent* event)
{
    // OK is the only way out.
    event->ignore();
}

void frmHumanHealthRiskScenario::reject()
{
}

} // namespace humanhealth
