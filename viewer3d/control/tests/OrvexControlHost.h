#pragma once

// What the control's tests share: a host that answers the control's array requests and
// counts what it announced, the screenshots kept on request, and a developer's run.

#include "viewer3d/control/Orvex.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/Modules/modUtilities.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace viewer3d::controltests {

// A host of the control: it answers every array request inside its handler with its arrays,
// and counts what the control asked and announced.
struct ControlHost {
    ControlHost()
    {
        QObject::connect(&control, &Orvex::NeedValueAndIncludeArrays, [this] {
            ++valueAndIncludeAsked;
            if (duringBlocks)
                duringBlocks();
            answers.push_back(control.PassValueAndIncludeArrays(values, includes));
        });
        QObject::connect(&control, &Orvex::NeedArrays, [this] {
            ++allAsked;
            answers.push_back(control.PassArrays(values, includes, values));
        });
        QObject::connect(&control, &Orvex::NeedValueArray, [this] {
            ++valueAsked;
            if (duringValues)
                duringValues();
            answers.push_back(control.PassValueArray(values));
        });
        QObject::connect(&control, &Orvex::AnnounceMessage, [this](Orvex* from, const QString& message) {
            EXPECT_EQ(from, &control);
            announced << message.trimmed();
        });
    }
    // n x n x n unit blocks of one value, the range 0 to 10.
    std::optional<ControlError> SetUp(long n, double value = 5)
    {
        values = runtime::Array1<double>(1, n * n * n);
        includes = runtime::Array1<bool>(1, n * n * n);
        for (double& v : values)
            v = value;
        for (bool& in : includes)
            in = true;
        return control.setupGrid(n, n, n, 0, 0, 0, 1, 1, 1, 0, 10, false);
    }
    void Show()
    {
        control.resize(240, 200);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        // Blocks, not the isosurface the first show chooses.
        control.getCView3D().setbDrawIsoSurface(false);
    }
    int Announced(const QString& message) const { return int(announced.count(message)); }
    QImage Picture() { return control.pbxToDrawOn()->grabFramebuffer(); }

    Orvex control;
    runtime::Array1<double> values;
    runtime::Array1<bool> includes;
    int valueAndIncludeAsked = 0, allAsked = 0, valueAsked = 0;
    std::vector<std::optional<ControlError>> answers;
    QStringList announced;
    std::function<void()> duringBlocks, duringValues;
};

// Keeps a picture in the folder PLEXA_KEEP_SCREENSHOTS names, when set.
inline void Keep(const QImage& image, const QString& name)
{
    if (qEnvironmentVariableIsSet("PLEXA_KEEP_SCREENSHOTS"))
        image.save(qEnvironmentVariable("PLEXA_KEEP_SCREENSHOTS") + "/" + name + ".png");
}

// The viewer believes it runs in a developer's environment for the life of the object.
struct DevelopmentRun {
    DevelopmentRun() { qputenv(modUtilities::kDevelopmentVariable, "1"); }
    ~DevelopmentRun() { qunsetenv(modUtilities::kDevelopmentVariable); }
    DevelopmentRun(const DevelopmentRun&) = delete;
    DevelopmentRun& operator=(const DevelopmentRun&) = delete;
};

} // namespace viewer3d::controltests
