#pragma once

// A shown control over a small grid whose host answers every array request, for the tests of
// the toolbar, the picture's output and the about box.

#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/OrvexPicture.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace viewer3d::outputtests {

struct OutputHost {
    OutputHost()
    {
        QObject::connect(&control, &Orvex::NeedValueAndIncludeArrays,
                         [this] { control.PassValueAndIncludeArrays(values, includes); });
        QObject::connect(&control, &Orvex::NeedArrays, [this] { control.PassArrays(values, includes, values); });
        QObject::connect(&control, &Orvex::NeedValueArray, [this] { control.PassValueArray(values); });
    }
    // A 3 x 3 x 3 grid of values rising along x, shown as blocks at the given size.
    void ShowGrid(QSize size = QSize(320, 240))
    {
        const long n = 3;
        values = runtime::Array1<double>(1, n * n * n);
        includes = runtime::Array1<bool>(1, n * n * n);
        for (long i = 1; i <= n * n * n; ++i) {
            values(i) = double((i - 1) % n) * 4;
            includes(i) = true;
        }
        control.resize(size);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        ASSERT_FALSE(control.setupGrid(n, n, n, 0, 0, 0, 1, 1, 1, 0, 10, false));
        control.getCView3D().setbDrawIsoSurface(false);
        control.setMaintitle(QStringLiteral("Benzene in soil"));
        control.setSubtitle(QStringLiteral("Estimates, mg/kg"));
        control.Refresh();
    }
    OrvexPicture& Picture() { return *control.pbxToDrawOn(); }

    Orvex control;
    runtime::Array1<double> values;
    runtime::Array1<bool> includes;
};

// Keeps a picture in the folder PLEXA_KEEP_SCREENSHOTS names, when set.
inline void KeepPicture(const QImage& image, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        image.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// How many pixels of `rect` in the image are light (the titles' white letters on black).
inline int LightPixelsIn(const QImage& image, const QRect& rect)
{
    int light = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            light += image.pixelColor(x, y).lightness() > 200;
    return light;
}

} // namespace viewer3d::outputtests
