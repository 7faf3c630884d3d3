#pragma once

// The state of the picture now shown in the map window: the view plane, the bounds of the
// slice shown, the zoom rectangle, whether GIS layers are drawn, how samples are posted, the
// titles and number formats of the picture, and the paper orientation for printing.
//
// A plain store: it computes and checks nothing. A new object reads false, 0 and "" everywhere;
// the program's instance (State().PictureProperties) gets RadiusMultiplier 1 and PaperStyle 2
// from InitializeGlobalVariables. The professional-judgement entry window keeps an instance
// of its own.
//
// Only the pair of slice bounds of the view in force is brought up to date by a drawing; the
// other pairs keep their last values.

#include <QString>

class clsPictureProperties {
public:
    // Posting: circles of the plot radius, or filled blocks of the data block size.
    bool PlotDataAsCircles_BlocksIfFalse = false;
    double DataBlockYSize = 0;
    double DataBlockXSize = 0;
    double DataBlockZSize = 0;

    // Titles and axis number formats of the picture now shown.
    QString CurrentMainTitle;
    QString CurrentXAxisTitle;
    QString CurrentYAxisTitle;
    QString CurrentZAxisTitle;
    QString CurrentYAxisNumberFormat;
    QString CurrentXAxisNumberFormat;

    // Slice bounds: depth for the easting-northing view, northing for easting-depth, easting
    // for northing-depth.
    double ZCrossMin = 0;
    double YCrossMin = 0;
    double XCrossMin = 0;
    double XCrossMax = 0;
    double YCrossMax = 0;
    double ZCrossMax = 0;

    // The scale of the map picture box in map units (height negative, y growing upward), as
    // last drawn on screen or zoomed or shifted by the user.
    double ZoomScaleHeight = 0;
    double ZoomScaleWidth = 0;
    double ZoomScaleTop = 0;
    double ZoomScaleLeft = 0;

    // Posting circle radius = half the reference circle's width times this (> 0).
    double RadiusMultiplier = 0;
    // Printer orientation: 1 portrait, 2 landscape.
    long PaperStyle = 0;
    bool ShowingGIS = false;
    // The map shows the zoom rectangle instead of the picture's full extent.
    bool ThePictureIsZoomed = false;

    // View plane: exactly one is set while a workspace is open.
    bool ShowingXZ = false;
    bool ShowingYZ = false;
    bool ShowingXY = false;
};
