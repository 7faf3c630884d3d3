/*
 * Checks two small pieces of window logic without opening a window: the zoom and plane flags held
 * in a clsPictureProperties, and a store of control settings keyed by control name. The first test
 * is one running sequence on a single object, so each check depends on the calls before it. The
 * last test covers the guard that sets a flag for the length of a scope.
 */
#include "app/ui/logic/mainwindow/ControlStateModel.h"
#include "app/ui/logic/mapwindow/PictureZoomState.h"

#include <gtest/gtest.h>

using namespace uilogic;

TEST(PictureZoomState, ThePlaneAndTheZoomFlagFollowTheViewCommands)
{
    clsPictureProperties p;
    SelectPlanView(p);
    p.ShowingGIS = true;
    p.ZCrossMin = 3;
    ZoomToScale(p, 10, 90, 50, -40);
    EXPECT_TRUE(p.ThePictureIsZoomed);
    // The last argument becomes the height and is negative, so the vertical scale keeps its sign.
    EXPECT_EQ(p.ZoomScaleHeight, -40);

    // Easting-depth: only that plane, never zoomed; the plan view's slice bounds stay.
    ChangePerspective(p, PicturePlane::EastingDepth, true);
    EXPECT_TRUE(p.ShowingXZ && !p.ShowingXY && !p.ShowingYZ);
    EXPECT_FALSE(p.ThePictureIsZoomed);
    EXPECT_EQ(p.ZCrossMin, 3);

    // Back on the plan view with layers, the zoom made there returns.
    ChangePerspective(p, PicturePlane::EastingNorthing, true);
    // The trip through the easting-depth plane cleared the flag, so its return here shows that the
    // plan zoom is remembered separately.
    EXPECT_TRUE(p.ThePictureIsZoomed);
    RestorePicture(p);
    EXPECT_FALSE(p.ThePictureIsZoomed);

    // Without layers the plan view keeps the flag as it was.
    p.ShowingGIS = false;
    ChangePerspective(p, PicturePlane::EastingNorthing, true);
    EXPECT_FALSE(p.ThePictureIsZoomed);
    EXPECT_FALSE(KeepScaleOnResize(p, 0, 0, 1, -1));

    ShowLayers(p, true, true);
    EXPECT_TRUE(p.ShowingGIS && p.ThePictureIsZoomed);
    EXPECT_TRUE(KeepScaleOnResize(p, 1, 2, 3, -4));
    EXPECT_EQ(p.ZoomScaleLeft, 1);
    ApplyLayerControl(p, false);
    EXPECT_FALSE(p.ThePictureIsZoomed);
}

TEST(ControlStateModel, HoldsOnlyWhatWasSetPerControlName)
{
    ControlStateModel model;
    const QString sizeBox = ControlStateModel::ElementName("SizeBox", 2);
    EXPECT_EQ(sizeBox, "SizeBox(2)");
    model.SetEnabled(sizeBox, false);
    model.SetValue(sizeBox, "25");
    model.SetChecked("chkAssumeLogNormal", true);
    model.SetCaption("Command1(3)", "New");

    EXPECT_FALSE(model.IsEnabled(sizeBox));
    EXPECT_TRUE(model.IsVisible(sizeBox));
    EXPECT_EQ(model.Of(sizeBox).Value, "25");
    EXPECT_FALSE(model.Of(sizeBox).Checked.has_value());
    EXPECT_TRUE(model.IsChecked("chkAssumeLogNormal"));
    EXPECT_FALSE(model.IsChecked("SizeBox(1)"));
    // Three names were set; asking about SizeBox(1) answered false without adding a fourth.
    EXPECT_EQ(model.Controls().size(), 3u);
}

TEST(ControlStateModel, AScopedFlagComesBackEvenWhenTheScopeThrows)
{
    bool fillingInTheForm = false;
    try {
        ScopedFlag guard(fillingInTheForm);
        EXPECT_TRUE(fillingInTheForm);
        {
            ScopedFlag nested(fillingInTheForm);
        }
        // The inner guard has to put back the value it found, true, and not simply clear the flag.
        EXPECT_TRUE(fillingInTheForm);
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(fillingInTheForm);
}
