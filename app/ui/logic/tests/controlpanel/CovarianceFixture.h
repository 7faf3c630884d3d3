#pragma once

#include "app/modelling/parameters/modModeling.h"
#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "app/ui/logic/controlpanel/CovarianceTab.h"
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/workspace/ProgramState.h"
#include "app/workspace/modGlobalVariables.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// A panel entry never made, and the names of the panel's boxes the checks address.
inline constexpr double kUnset = modModeling::UnsetValue;
inline QString Search(int i) { return uilogic::ControlStateModel::ElementName(uilogic::PanelControl::SearchParametersTextBox, i); }
inline QString Size(int i) { return uilogic::ControlStateModel::ElementName(uilogic::PanelControl::SizeBox, i); }
inline QString Cost() { return uilogic::ControlStateModel::ElementName(uilogic::PanelControl::CostParameterTextBox, 0); }
inline QString Goal() { return uilogic::ControlStateModel::ElementName(uilogic::PanelControl::CustomCleanupGoalTextBox, 1); }

// An open workspace of two contaminants as the covariance tab sees it: every contaminant and
// pooled item with its cut-offs, correlation models and variography sets in their default
// slots, contaminant 1 current, 2-D data of the basic medium.
struct CovarianceFixture : ::testing::Test {
    ProgramStateScope scope;
    uilogic::ControlPanelModel panel;

    CovarianceFixture()
    {
        ProgramState& s = State();
        modGlobalVariables::InitializeGlobalVariables(s);
        s.NumberOfContaminants = 2;
        s.CurrentContaminantIndex = 1;
        s.StructuralModels = std::make_shared<colStructuralModels>();
        for (long i = 1; i <= s.NumberOfContaminants + 9; ++i) {
            const QString key = QString::number(i);
            s.IndicatorCutoffs->Add(key, std::make_shared<clsIndicatorCutoffs>());
            s.StructuralModels->Add(key);
            s.VariographyParameterSets->Add(std::make_shared<clsSetOfVariographyParameters>(), key);
        }
    }

    static uilogic::ContaminantCovariance Covariance(long index = 1) { return *uilogic::CovarianceOf(State(), index); }

    // The cut-offs of contaminant 1, each owning the first free slot of its set and model, as
    // the cut-off editor leaves them.
    static void SetCutoffs(std::initializer_list<double> values)
    {
        const auto c = Covariance();
        c.Cutoffs->setNumberOfCutoffs(qint32(values.size()));
        qint32 slot = 0;
        for (double value : values) {
            c.Cutoffs->setCutoffValue(++slot, value);
            const QString key = modModeling::CutoffKey(value);
            const QString free = modModeling::PlaceholderCutoffKey();
            c.Variography->VariographyParameterCollection()->VariographyParametersAssociatedWithAKey(free)->setCutoffKey(key);
            c.Models->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(free)->setlsCutoffKey(key);
        }
    }

    static std::shared_ptr<clsVariographyParameters> SetOf(const QString& key, long index = 1)
    {
        return Covariance(index).Variography->VariographyParameterCollection()->VariographyParametersAssociatedWithAKey(key);
    }
    static std::shared_ptr<clsBasicCorrelationModel> ModelOf(const QString& key, long index = 1)
    {
        return Covariance(index).Models->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey(key);
    }
};
