/*
 * Fills the global ProgramState on construction, so a test declares one GraphState, adjusts it and
 * then draws. The collections are looked up by text keys, and the accessors repeat the keys the
 * constructor used and hand back references into the live state, so changes made through them take
 * effect at once.
 */
#pragma once

// The program state of a graph picture: one contaminant with its variography set and
// correlation model in slot "OK", the default title and axis-format sets, the general
// analysis and ten histogram classes.

#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/picture/modDatabaseOperations_DefaultTitles.h"
#include "app/workspace/ProgramState.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace graphics::fixtures {

struct GraphState {
    GraphState()
    {
        ProgramState& s = State();
        s.CurrentContaminantIndex = 1;
        s.NumberOfHistogramClasses = 10;
        s.VariographyParameterSets = std::make_shared<colSetOfVariographyParameters>();
        // The key matches CurrentContaminantIndex, and parameters() asks for it too; change one
        // and the others must follow.
        s.VariographyParameterSets->Add(std::make_shared<clsSetOfVariographyParameters>(), "1");
        s.StructuralModels = std::make_shared<colStructuralModels>();
        s.StructuralModels->Add("1");
        s.IndicatorCutoffs = std::make_shared<colIndicatorCutoffs>();
        s.TitleFormats = std::make_shared<colTitles>();
        modDatabaseOperations::CreateTitlesCollection(*s.TitleFormats);
        s.AxisFormats = std::make_shared<colAxisFormats>();
        modDatabaseOperations::CreateAxisFormatsCollection(*s.AxisFormats);
        s.AnalysisTypes = std::make_shared<clsAnalysisTypes>();
        s.AnalysisTypes->setSelectedAnalysis(1);
        s.EcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
        s.PictureProperties = std::make_shared<clsPictureProperties>();
        s.PictureProperties->PaperStyle = 2;
        // setPoints writes to these tables without sizing them, so they must get their room here.
        s.VariogramTables.ReDimPreserve(4);
    }
    clsVariographyParameters& parameters()
    {
        return *State().VariographyParameterSets->Item("1")->VariographyParameterCollection()->Item("0");
    }
    clsBasicCorrelationModel& model()
    {
        return *State().StructuralModels->Item("1")->BasicCorrelationModels().BasicModelAssociatedWithCutoffKey("OK");
    }
    // Nugget and one structure of the given type, ranges and contribution 1.
    void setModel(qint32 type, double major, double minor)
    {
        clsBasicCorrelationModel& m = model();
        m.setNugget(0.1);
        auto& s = m.FirstModel();
        s.setStructureId(type);
        s.setMajorRange(major);
        s.setMinorRange(minor);
        // The vertical range follows the major one, so setModel(2, 50, 50) gives equal ranges on
        // all three axes.
        s.setZRange(major);
        s.setContribution(1);
        s.setHorizontalAngle(0);
        s.setVerticalAngle(0);
        s.setRotationAboutMajorAxis(0);
    }
    // Experimental points of one direction of slot 0.
    void setPoints(int direction, std::initializer_list<std::pair<double, double>> points)
    {
        auto& t = State().VariogramTables;
        qint32 j = 0;
        for (const auto& p : points) {
            // Counting up before the writes makes the rows one-based: three points fill rows 1 to
            // 3 with pair counts 10, 20 and 30.
            ++j;
            t.VariogramLagDistance(j, direction, 0) = p.first;
            t.VariogramValue(j, direction, 0) = p.second;
            t.VariogramPairCount(j, direction, 0) = 10 * j;
        }
        // A shorter second list leaves old rows beyond this count, and an empty list sets it to 0.
        t.VariogramLagCount[std::size_t(direction)][0] = j;
    }

    // Members are built before the constructor body runs, so the state is filled inside this
    // scope, which ends with the fixture.
    ProgramStateScope scope;
};

} // namespace graphics::fixtures
