#include "humanhealth/model/RiskScenarioDialogState.h"

#include "humanhealth/model/HumanHealthIds.h"

#include <algorithm>

namespace humanhealth {

namespace {

using Group = RiskScenarioDialogState::Group;

constexpr int GroupSlot(Group group)
{
    return int(group);
}

// Option ids of the groups.
constexpr int kRad = 1;
constexpr int kNonrad = 2;
constexpr int kBoth = 3;
constexpr int kCarcinogen = 1;
constexpr int kNoncarcinogen = 2;
constexpr int kChild = 1;
constexpr int kAdult = 2;
constexpr int kExternal = 4;
constexpr int kDermal = 3;
constexpr int kFish = 5;

const char* const kPathwayNames[] = {"Ingestion", "Inhalation", "Dermal", "External",
                                     "Fish",      "Vegetables", "Milk",   "Beef"};

} // namespace

QString RiskScenarioDialogState::OptionCaption(Group group, int option)
{
    static const char* const analyte[] = {"Rad", "Nonrad", "Both"};
    static const char* const carcinogenic[] = {"Carcinogen", "Noncarcinogen"};
    static const char* const age[] = {"Child", "Adult"};
    static const char* const landUse[] = {"Residential", "Industrial", "Agricultural", "Recreational", "Excavation"};
    if (option < 1 || option > OptionCount(group))
        return QString();
    switch (group) {
    case Group::Analyte:
        return QString::fromLatin1(analyte[option - 1]);
    case Group::Carcinogenic:
        return QString::fromLatin1(carcinogenic[option - 1]);
    case Group::Age:
        return QString::fromLatin1(age[option - 1]);
    case Group::Scenario:
        return QString::fromLatin1(landUse[option - 1]);
    case Group::Pathway:
        return option == kTotalPathway ? QStringLiteral("Total") : QString::fromLatin1(kPathwayNames[option - 1]);
    }
    return QString();
}

QString RiskScenarioDialogState::GroupCaption(Group group)
{
    switch (group) {
    case Group::Analyte:
        return QStringLiteral("Analyte");
    case Group::Carcinogenic:
        return QStringLiteral("Nonrad Type");
    case Group::Age:
        return QStringLiteral("Age");
    case Group::Scenario:
        return QStringLiteral("Landuse");
    case Group::Pathway:
        return QStringLiteral("Pathway");
    }
    return QString();
}

QString RiskScenarioDialogState::ComponentsCaption()
{
    return QStringLiteral("Total Pathway Components");
}

QString RiskScenarioDialogState::ComponentCaption(int box)
{
    return box >= 1 && box <= kComponentBoxes ? QString::fromLatin1(kPathwayNames[box - 1]) : QString();
}

RiskScenarioDialogState::RiskScenarioDialogState()
{
    for (Group group : {Group::Analyte, Group::Carcinogenic, Group::Age, Group::Scenario, Group::Pathway})
        options_[std::size_t(GroupSlot(group))].resize(std::size_t(OptionCount(group)) + 1);
    // Of the options only "Child" starts selected.
    At(Group::Age, kChild).selected = true;
}

void RiskScenarioDialogState::setComponentPathwayIDs(const std::vector<qint32>& ids)
{
    components_.assign(ids.begin(), ids.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(ids.size()), kMostComponents));
}

std::vector<RiskScenarioDialogState::Option>& RiskScenarioDialogState::Options(Group group)
{
    return options_[std::size_t(GroupSlot(group))];
}

const std::vector<RiskScenarioDialogState::Option>& RiskScenarioDialogState::Options(Group group) const
{
    return options_[std::size_t(GroupSlot(group))];
}

bool RiskScenarioDialogState::InRange(Group group, int option) const
{
    return option >= 1 && option <= OptionCount(group);
}

RiskScenarioDialogState::Option& RiskScenarioDialogState::At(Group group, int option)
{
    return Options(group)[std::size_t(option)];
}

bool RiskScenarioDialogState::IsSelected(Group group, int option) const
{
    return InRange(group, option) && Options(group)[std::size_t(option)].selected;
}

bool RiskScenarioDialogState::IsOptionEnabled(Group group, int option) const
{
    return InRange(group, option) && Options(group)[std::size_t(option)].enabled;
}

bool RiskScenarioDialogState::IsFrameEnabled(Group group) const
{
    return frameEnabled_[std::size_t(GroupSlot(group))];
}

bool RiskScenarioDialogState::IsTicked(int box) const
{
    return box >= 1 && box <= kComponentBoxes && boxes_[std::size_t(box)].ticked;
}

bool RiskScenarioDialogState::IsBoxEnabled(int box) const
{
    return box >= 1 && box <= kComponentBoxes && boxes_[std::size_t(box)].enabled;
}

bool RiskScenarioDialogState::IsComponentsFrameEnabled() const
{
    return componentsFrameEnabled_;
}

void RiskScenarioDialogState::Select(Group group, int option)
{
    if (!InRange(group, option) || At(group, option).selected)
        return;
    for (Option& o : Options(group))
        o.selected = false;
    At(group, option).selected = true;
    RunHandler(group, option);
}

void RiskScenarioDialogState::ClearGroup(Group group)
{
    for (Option& o : Options(group))
        o.selected = false;
}

void RiskScenarioDialogState::EnableOption(Group group, int option, bool enabled)
{
    if (InRange(group, option))
        At(group, option).enabled = enabled;
}

void RiskScenarioDialogState::EnableFrame(Group group, bool enabled)
{
    frameEnabled_[std::size_t(GroupSlot(group))] = enabled;
    // The analyte and carcinogenic frames switch with their options; the others' options are
    // switched by their own rules.
    if (group == Group::Analyte || group == Group::Carcinogenic)
        for (int option = 1; option <= OptionCount(group); ++option)
            EnableOption(group, option, enabled);
}

void RiskScenarioDialogState::RunHandler(Group group, int option)
{
    switch (group) {
    case Group::Analyte:
        AnalyteClicked(option);
        break;
    case Group::Carcinogenic:
        CarcinogenicClicked();
        break;
    case Group::Age:
        DetermineRiskIDs();
        break;
    case Group::Scenario:
        ScenarioClicked();
        break;
    case Group::Pathway:
        PathwayClicked(option);
        break;
    }
}

void RiskScenarioDialogState::SetupRiskOptions()
{
    // A land use or pathway the dialog has no option for opens on the first option (0 and -1
    // count as unset and reach the same by the rules).
    if (ScenarioId < -1 || ScenarioId > OptionCount(Group::Scenario))
        ScenarioId = 1;
    if (PathwayId < 0 || PathwayId > OptionCount(Group::Pathway))
        PathwayId = 1;
    SetTheComponentPathwayValues();
    DetermineRiskIDs();
    SetTheAnalyteAndCarcinogenicProperties();
    SetTheAgeProperties();
    SetTheComponentPathwayValues();
    SetThePathwayOptionProperties(false);
    if (PathwayId == kTotalPathway)
        SetThePathwayOptionProperties(true);
    NotifyChanged();
}

void RiskScenarioDialogState::DetermineRiskIDs()
{
    const auto firstSelected = [this](Group group, qint32& field) {
        for (int option = 1; option <= OptionCount(group); ++option)
            if (IsSelected(group, option)) {
                field = option;
                return;
            }
    };
    firstSelected(Group::Analyte, RadID);
    firstSelected(Group::Carcinogenic, CarcID);
    firstSelected(Group::Scenario, ScenarioId);
    firstSelected(Group::Pathway, PathwayId);
    firstSelected(Group::Age, AgeID);
    if (ScenarioId == 0 || ScenarioId == -1)
        ScenarioId = 1;
    if (PathwayId == 0)
        PathwayId = 1;
    if (AgeID == 0)
        AgeID = kAdult;
    GetTheComponentPathwayValues();
}

void RiskScenarioDialogState::GetTheComponentPathwayValues()
{
    components_.clear();
    for (int box = 1; box <= kComponentBoxes; ++box)
        if (boxes_[std::size_t(box)].ticked && boxes_[std::size_t(box)].enabled)
            components_.push_back(box);
}

void RiskScenarioDialogState::SetTheComponentPathwayValues()
{
    for (int box = 1; box <= kComponentBoxes; ++box)
        boxes_[std::size_t(box)].ticked = std::find(components_.begin(), components_.end(), box) != components_.end();
}

void RiskScenarioDialogState::SetTheAnalyteAndCarcinogenicProperties()
{
    if (!AllowBothRadAndNonRadSelection && Radionuclide) {
        Select(Group::Analyte, kRad);
        Select(Group::Carcinogenic, kCarcinogen);
        EnableFrame(Group::Analyte, false);
        EnableFrame(Group::Carcinogenic, false);
    } else if (!AllowBothRadAndNonRadSelection) {
        Select(Group::Analyte, kNonrad);
        EnableFrame(Group::Analyte, false);
        if (Noncarcinogen && !Carcinogen) {
            Select(Group::Carcinogenic, kNoncarcinogen);
            EnableFrame(Group::Carcinogenic, false);
        } else if (Carcinogen && !Noncarcinogen) {
            Select(Group::Carcinogenic, kCarcinogen);
            EnableFrame(Group::Carcinogenic, false);
        } else if (Carcinogen && Noncarcinogen) {
            if (CarcID == 0)
                CarcID = kCarcinogen;
            Select(Group::Carcinogenic, CarcID);
            EnableFrame(Group::Carcinogenic, true);
        }
    } else {
        EnableFrame(Group::Analyte, true);
        const bool noneSelected =
            std::none_of(Options(Group::Analyte).begin(), Options(Group::Analyte).end(),
                         [](const Option& o) { return o.selected; });
        if (noneSelected) {
            Select(Group::Analyte, kBoth);
            EnableFrame(Group::Carcinogenic, false);
            Select(Group::Carcinogenic, kCarcinogen);
            RadID = kBoth;
            CarcID = kCarcinogen;
        }
        if (IsSelected(Group::Analyte, kBoth))
            Select(Group::Carcinogenic, kCarcinogen);
        if (IsSelected(Group::Analyte, kNonrad))
            EnableFrame(Group::Carcinogenic, true);
    }
}

void RiskScenarioDialogState::SetTheAgeProperties()
{
    const bool offered = CarcID == kNoncarcinogen
                         && ((IsSoilMedium(MediaId) && (ScenarioId == 1 || ScenarioId == 4) && PathwayId == 1)
                             || PathwayId == 7);
    frameEnabled_[std::size_t(GroupSlot(Group::Age))] = offered;
    EnableOption(Group::Age, kChild, offered);
    EnableOption(Group::Age, kAdult, offered);
    if (!offered)
        Select(Group::Age, kAdult);
}

void RiskScenarioDialogState::DisablePathwayOption(int option)
{
    EnableOption(Group::Pathway, option, false);
    if (PathwayId == option)
        PathwayId = 1;
}

void RiskScenarioDialogState::DisableAndClearBox(int box)
{
    boxes_[std::size_t(box)].enabled = false;
    boxes_[std::size_t(box)].ticked = false;
}

void RiskScenarioDialogState::SetThePathwayOptionProperties(bool abSetCheckboxes)
{
    frameEnabled_[std::size_t(GroupSlot(Group::Pathway))] = true;
    const bool farming = IsFarmingLandUse(ScenarioId);
    if (!abSetCheckboxes) {
        for (int option = 1; option <= OptionCount(Group::Pathway); ++option)
            EnableOption(Group::Pathway, option, true);
        if (IsWaterMedium(MediaId))
            DisablePathwayOption(kExternal);
        if (RadID == kNonrad)
            DisablePathwayOption(kExternal);
        if (RadID == kRad)
            DisablePathwayOption(kDermal);
        if (RadID == kBoth)
            EnableOption(Group::Pathway, kExternal, true);
        if (IsSoilMedium(MediaId))
            DisablePathwayOption(kFish);
        for (int option = 6; option <= 8; ++option) {
            if (farming)
                EnableOption(Group::Pathway, option, true);
            else
                DisablePathwayOption(option);
        }
        Select(Group::Pathway, PathwayId);
    } else {
        for (int box = 1; box <= kComponentBoxes; ++box)
            boxes_[std::size_t(box)].enabled = true;
        if (IsWaterMedium(MediaId))
            DisableAndClearBox(kExternal);
        if (RadID == kNonrad)
            DisableAndClearBox(kExternal);
        if (RadID == kRad)
            DisableAndClearBox(kDermal);
        if (IsSoilMedium(MediaId))
            DisableAndClearBox(kFish);
        for (int box = 6; box <= 8; ++box) {
            if (farming)
                boxes_[std::size_t(box)].enabled = true;
            else
                DisableAndClearBox(box);
        }
    }
}

void RiskScenarioDialogState::EnableTotalPathwayComponents()
{
    componentsFrameEnabled_ = true;
    SetThePathwayOptionProperties(true);
}

void RiskScenarioDialogState::DisableTotalPathwayComponents()
{
    componentsFrameEnabled_ = false;
    for (int box = 1; box <= kComponentBoxes; ++box)
        boxes_[std::size_t(box)].enabled = false;
}

void RiskScenarioDialogState::AnalyteClicked(int option)
{
    DetermineRiskIDs();
    if (option == kRad || option == kBoth) {
        CarcID = kCarcinogen;
        Select(Group::Carcinogenic, kCarcinogen);
        EnableFrame(Group::Carcinogenic, false);
    } else {
        EnableFrame(Group::Carcinogenic, true);
        CarcID = kCarcinogen;
    }
    ClearGroup(Group::Carcinogenic);
    CarcID = kCarcinogen;
    Select(Group::Carcinogenic, kCarcinogen);
    DetermineRiskIDs();
}

void RiskScenarioDialogState::CarcinogenicClicked()
{
    DetermineRiskIDs();
    ClearGroup(Group::Scenario);
    Select(Group::Scenario, ScenarioId);
    DetermineRiskIDs();
}

void RiskScenarioDialogState::ScenarioClicked()
{
    DetermineRiskIDs();
    SetTheAgeProperties();
    SetThePathwayOptionProperties(false);
    if (PathwayId == kTotalPathway)
        SetThePathwayOptionProperties(true);
}

void RiskScenarioDialogState::PathwayClicked(int option)
{
    if (option == kTotalPathway)
        EnableTotalPathwayComponents();
    else
        DisableTotalPathwayComponents();
    DetermineRiskIDs();
    SetTheAgeProperties();
}

bool RiskScenarioDialogState::ClickOption(Group group, int option)
{
    if (!IsFrameEnabled(group) || !IsOptionEnabled(group, option))
        return false;
    Select(group, option);
    NotifyChanged();
    return true;
}

bool RiskScenarioDialogState::ClickBox(int box, bool ticked)
{
    if (!componentsFrameEnabled_ || !IsBoxEnabled(box))
        return false;
    boxes_[std::size_t(box)].ticked = ticked;
    NotifyChanged();
    return true;
}

bool RiskScenarioDialogState::PressOK()
{
    OK = true;
    DetermineRiskIDs();
    if (components_.empty() && PathwayId == kTotalPathway) {
        if (ShowMessage)
            ShowMessage(QStringLiteral("When choosing Total you must specify at least one pathway."));
        OK = false;
    }
    NotifyChanged();
    return OK;
}

void RiskScenarioDialogState::NotifyChanged()
{
    if (Changed)
        Changed();
}

} // namespace humanhealth
