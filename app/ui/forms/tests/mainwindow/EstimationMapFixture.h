#pragma once

// A started program showing the estimation of the graphics fixture workspace in its map window.

#include "FormsFixture.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/graphics/tests/EstimationWorkspace.h"
#include "app/ui/forms/mapwindow/frmMap.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

struct EstimationMapFixture : FormsFixture {
    frmMap* map = nullptr;

    void StartWithEstimation()
    {
        Start();
        graphics::fixtures::BuildEstimationWorkspace();
        ASSERT_EQ(graphics::fixtures::DevelopEstimation(), QString());
        map = main->MapWindow();
        main->ShowMapWindow();
        main->MapFrame()->resize(820, 620);
        QCoreApplication::processEvents();
        ASSERT_TRUE(graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(),
                                                 main->StatusBarSink(), nullptr, false, main->Drawing()));
    }
};
