#pragma once

// The designed layout of the control panel's six tabs: every control with its container,
// kind, object name, caption, tool tip and place. Places are in twips (1/1440 inch), left and
// top within the tab page or the frame that holds the control; the window shows them at
// 96 dots per inch (15 twips a pixel).

namespace panellayout {

enum class Kind { Frame, BorderlessFrame, Option, Check, Text, Combo, List, Button, Label, RightLabel, Grid };

struct Control {
    const char* Container;  // a tab's caption or a frame's object name
    Kind Type;
    const char* Name;
    const char* Caption;
    const char* ToolTip;
    int Left, Top, Width, Height;
};

inline constexpr int TwipsPerPixel = 15;

// The tabs from the top of the strip.
inline constexpr const char* Tabs[] = {"Info", "Data", "Cov", "Geo", "Decision", "Sampling"};

// Containers come before the controls they hold.
inline constexpr Control Controls[] = {
    // "Info"
    {"Info", Kind::Grid, "grdPointInformation", "", "", 120, 120, 3135, 6135},
    // "Data"
    {"Data", Kind::Frame, "DateFrame", "Data Query", "", 120, 120, 3015, 1215},
    {"DateFrame", Kind::Option, "optAllDates", "All", "", 120, 240, 855, 255},
    {"DateFrame", Kind::Option, "optDateRange", "Interval", "", 120, 480, 855, 255},
    {"DateFrame", Kind::Combo, "cmbRecentDates", "", "", 960, 480, 1935, 315},
    {"DateFrame", Kind::Button, "Command6", "Add", "", 1320, 840, 735, 255},
    {"DateFrame", Kind::Button, "Command7", "Delete", "", 2160, 840, 735, 255},
    {"Data", Kind::Frame, "NonDetectFrame", "Non Detects", "", 120, 1320, 3015, 1095},
    {"NonDetectFrame", Kind::Option, "NonDetectOption(0)", "Use zero", "", 120, 240, 2415, 255},
    {"NonDetectFrame", Kind::Option, "NonDetectOption(1)", "Use half the detection limit.", "", 120, 480, 2415, 255},
    {"NonDetectFrame", Kind::Option, "NonDetectOption(2)", "Use the full detection limit.", "", 120, 720, 2415, 255},
    {"Data", Kind::Frame, "Frame3", "Duplicate Data", "", 120, 2400, 3015, 2175},
    {"Frame3", Kind::Option, "optDuplicate(0)", "Use all values.", "", 120, 240, 1695, 255},
    {"Frame3", Kind::Option, "optDuplicate(1)", "Use only detected values.", "", 120, 480, 2295, 255},
    {"Frame3", Kind::Option, "optDuplicate(3)", "Use most recent value.", "", 120, 720, 2535, 255},
    {"Frame3", Kind::Option, "optDuplicate(2)", "Use most recent detected value.", "", 120, 960, 2655, 255},
    {"Frame3", Kind::BorderlessFrame, "Frame4", "", "", 120, 1320, 1935, 735},
    {"Frame4", Kind::Option, "optValue(0)", "Use maximum", "", 0, 0, 1455, 255},
    {"Frame4", Kind::Option, "optValue(1)", "Use average", "", 0, 240, 1335, 255},
    {"Frame4", Kind::Option, "optValue(2)", "Use minimum", "", 0, 480, 1335, 195},
    {"Data", Kind::Combo, "cmbIntervalType", "", "", 120, 4680, 1335, 315},
    {"Data", Kind::List, "IntervaList", "", "", 120, 5040, 3015, 1035},
    {"Data", Kind::Button, "cmdNewInterval", "New", "", 120, 6120, 735, 255},
    {"Data", Kind::Button, "cmdEditInterval", "Edit", "", 1200, 6120, 735, 255},
    {"Data", Kind::Button, "cmdDeleteInterval", "Delete", "", 2280, 6120, 735, 255},
    {"Data", Kind::Check, "chkIncludeOnlyRegisteredContaminants", "Show only registered contaminants.",
     "Will show only contaminants that are registered in the current analysis (HH, eco, custom).", 120, 6600, 2895, 255},
    // "Cov"
    {"Cov", Kind::Label, "Label5", "Type", "", 270, 150, 735, 255},
    {"Cov", Kind::Combo, "cmbCutoff", "", "", 1185, 105, 1260, 330},
    {"Cov", Kind::Button, "cmdEditIndicatorCutoffs", "Edit", "", 2475, 105, 585, 315},
    {"Cov", Kind::Label, "Label4", "Variogram", "", 255, 555, 735, 255},
    {"Cov", Kind::Combo, "cmbDirection", "", "", 1185, 465, 1905, 330},
    {"Cov", Kind::Grid, "grdVariographyParameters", "", "", 240, 840, 2895, 2850},
    {"Cov", Kind::Label, "Label7", "Model", "", 375, 3750, 735, 255},
    {"Cov", Kind::Combo, "cmbFirstCorrelationModel", "", "", 1200, 3705, 975, 330},
    {"Cov", Kind::Combo, "cmbSecondCorrelationModel", "", "", 2280, 3690, 885, 330},
    {"Cov", Kind::Grid, "grdCorrelationModelParameters", "", "", 240, 4035, 2910, 1830},
    {"Cov", Kind::Label, "Label6", "Nugget", "", 1560, 5895, 570, 285},
    {"Cov", Kind::Text, "txtNugget", "", "", 2400, 5880, 840, 285},
    // "Geo"
    {"Geo", Kind::Combo, "cmbInterpolationMethod", "", "", 120, 360, 2850, 315},
    {"Geo", Kind::Frame, "GridFrame", "Grid Block Size", "", 120, 810, 2850, 780},
    {"GridFrame", Kind::Label, "Label1(0)", "Width", "Block Width", 120, 225, 420, 195},
    {"GridFrame", Kind::RightLabel, "Label1(1)", "Length", "Block Length", 915, 210, 495, 195},
    {"GridFrame", Kind::RightLabel, "Label1(2)", "Depth", "Block Depth (always positive)", 1740, 225, 510, 195},
    {"GridFrame", Kind::Text, "SizeBox(0)", "", "", 90, 405, 525, 240},
    {"GridFrame", Kind::Text, "SizeBox(1)", "", "", 960, 435, 540, 240},
    {"GridFrame", Kind::Text, "SizeBox(2)", "", "", 1800, 435, 525, 240},
    {"Geo", Kind::Frame, "SearchDesignFrame", "Search Neighorhood", "", 135, 1740, 2880, 1860},
    {"SearchDesignFrame", Kind::Label, "Label1(6)", "Maj Radius", "Radius in the principle direction (XY Angle)", 120, 240, 1245, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(0)", "", "", 960, 240, 550, 225},
    {"SearchDesignFrame", Kind::Label, "Label1(12)", "Min Radius", "Radius in the Minor Direction (XY Angle + 90)", 120, 480, 795, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(1)", "", "", 960, 480, 550, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(14)", "V Radius", "Vertical radius", 120, 720, 645, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(2)", "", "", 960, 720, 550, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(9)", "XY Angle", "Angle of the search neighborhood in the horizontal plane.", 1560, 240, 660, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(3)", "", "", 2280, 240, 495, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(10)", "Z Angle", "Angle of the search neighborhood below the plane.", 1545, 480, 555, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(4)", "", "", 2280, 480, 495, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(11)", "Rotation", "Rotation of the search ellipse about the Z Angle.", 1530, 750, 645, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(5)", "", "", 2280, 780, 495, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(7)", "Min Data", "Minimum data required in estimating a block value.", 120, 1245, 675, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(6)", "", "", 855, 1230, 550, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(8)", "Max Data", "Maximum data needed to estimate a block value.", 120, 1515, 690, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(7)", "", "", 855, 1500, 550, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(13)", "Octant", "Number of data required in each block octant to estimate the block. (0 if not used)", 1605, 1260, 525, 195},
    {"SearchDesignFrame", Kind::Text, "SearchParametersTextBox(8)", "", "", 2190, 1260, 550, 240},
    {"SearchDesignFrame", Kind::Label, "Label1(15)", "Power", "Power parameter for inverse distance method.", 1590, 1530, 540, 195},
    {"SearchDesignFrame", Kind::Text, "PowerTextBox", "", "", 2175, 1500, 550, 240},
    {"Geo", Kind::Check, "chkUseOnlySelectedData", "Use only selected data.",
     "Option to only use data selected within the polyong boundaries during estimation.", 120, 3720, 1980, 225},
    {"Geo", Kind::Check, "chkStartEstimationAtDepthZero", "Start Estimation at Depth Zero", "", 120, 3960, 2535, 255},
    {"Geo", Kind::Check, "chkAssumeLogNormal", "Assume lognormal", "", 120, 4200, 1695, 255},
    // "Decision"
    {"Decision", Kind::Label, "Label3", "General Analysis Goal", "", 120, 240, 1815, 255},
    {"Decision", Kind::Text, "CustomCleanupGoalTextBox(1)", "", "", 2040, 240, 660, 285},
    {"Decision", Kind::Frame, "DecisionFrameworkFrame", "Decision Scale", "", 120, 720, 2775, 1815},
    {"DecisionFrameworkFrame", Kind::Option, "DecisionFrameworkOption(1)", "Site",
     "Site Scale:  Clean enough blocks so that the decision criteria is met for the site as a whole.", 120, 360, 585, 195},
    {"DecisionFrameworkFrame", Kind::Label, "Label8", "Post Concentration", "", 120, 600, 1455, 375},
    {"DecisionFrameworkFrame", Kind::Text, "txtPostRemedial", "", "", 1920, 600, 735, 285},
    {"DecisionFrameworkFrame", Kind::Option, "DecisionFrameworkOption(0)", "Block",
     "Block Scale:  Clean every block that does not pass the decision criteria.", 120, 1080, 705, 195},
    {"DecisionFrameworkFrame", Kind::Label, "labelConfidence", "Block Scale Confidence",
     "Confidence in block scale remediation (ordinary and indicator kriging only) Blocks exceeding (1 - Confidence are remediated).",
     120, 1320, 1770, 195},
    {"DecisionFrameworkFrame", Kind::Text, "RemedialConfidenceTextBox", "", "", 1920, 1320, 780, 285},
    {"Decision", Kind::Frame, "Frame1", "Cost ", "", 120, 2640, 2775, 615},
    {"Frame1", Kind::Label, "Label2(0)", "Cost per Block",
     "The total cost to remediate a single block as defined in the Geospatial Tab.", 120, 240, 1140, 195},
    {"Frame1", Kind::Text, "CostParameterTextBox(0)", "", "", 1920, 240, 795, 300},
    {"Decision", Kind::Frame, "fEcoDecisionFrame", "Eco Decisions", "", 120, 3360, 2775, 1095},
    {"fEcoDecisionFrame", Kind::Option, "optEcoDecisionBenchmarkBased", "Based on Benchmark", "", 120, 360, 2505, 195},
    {"fEcoDecisionFrame", Kind::Option, "optEcoDecisionDoseBased", "Based on Dose", "", 120, 720, 1545, 195},
    {"fEcoDecisionFrame", Kind::Text, "txtDoseCriteria", "", "", 1920, 720, 780, 285},
    {"Decision", Kind::Frame, "Options", "Options", "", 240, 5040, 2745, 1230},
    {"Options", Kind::Check, "chkShowNumberOfPairedPoints", "Show Number Of Pairs", "", 120, 240, 2250, 225},
    {"Options", Kind::Check, "chkIncludeZeroPairs", "Include Zero Pairs Results", "", 120, 480, 2490, 225},
    {"Options", Kind::Check, "chkIncludeZeroResults", "Include Zero Results", "", 120, 720, 2250, 225},
    // "Sampling"
    {"Sampling", Kind::Label, "Label15(0)", "Number of New Samples", "The number of samples needed.", 120, 255, 1845, 285},
    {"Sampling", Kind::Text, "NumberOfNewSamplesTextBox", "", "", 2280, 240, 675, 285},
    {"Sampling", Kind::Frame, "SamplingDesignFrame", "Sample Design", "", 120, 600, 2940, 3060},
    {"SamplingDesignFrame", Kind::Option, "NewSamplesOption(6)", "Judgmental", "", 120, 480, 1320, 210},
    {"SamplingDesignFrame", Kind::Combo, "cmbJudgementalDesign", "", "", 1440, 480, 1455, 315},
    {"SamplingDesignFrame", Kind::Option, "NewSamplesOption(5)", "Adaptive Fill",
     "Adaptive Fill:  Places samples in largest spatial data gaps first.", 120, 840, 1560, 210},
    {"SamplingDesignFrame", Kind::Option, "NewSamplesOption(1)", "Estimate Rank",
     "Places samples in areas of higher estimated concentrations.", 120, 1200, 1515, 225},
    {"SamplingDesignFrame", Kind::Option, "NewSamplesOption(4)", "Variance Rank",
     "Places samples in areas of highest model uncertainty.", 120, 1560, 1440, 210},
    {"SamplingDesignFrame", Kind::Option, "NewSamplesOption(3)", "Uncertainty",
     "Sample where most uncertain about exceeding the decision criteria on the Decision Tab", 120, 1920, 1110, 210},
    {"SamplingDesignFrame", Kind::Option, "NewSamplesOption(2)", "Percentile Rank",
     "Places samples in areas that could be very high when factoring in the model uncertainty.", 120, 2280, 1455, 225},
    {"SamplingDesignFrame", Kind::Text, "PercentileRankParameterTextBox", "", "", 1920, 2280, 750, 240},
    {"SamplingDesignFrame", Kind::Check, "NewSampleSeparationCheckbox", "Separate by at least",
     "Minimum distance to separate new samples from themselves as well as existing samples.", 120, 2670, 1740, 270},
    {"SamplingDesignFrame", Kind::Text, "NewSampleSeparationDistanceTextBox", "", "", 1920, 2640, 735, 240},
    {"Sampling", Kind::Check, "chkPrintLayerWithNewSampleLocation", "Show sample depth value",
     "Show the layer value with the new sample locations (3d only)", 240, 3840, 2445, 195},
};

} // namespace panellayout
