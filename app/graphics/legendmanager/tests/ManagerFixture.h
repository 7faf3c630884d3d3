#pragma once

#include "app/graphics/legendmanager/frmLegendManager.h"
#include "app/graphics/legendmanager/frmNewLegendName.h"
#include "platform/ui/ScriptedAnswererGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A legend manager over the four default legends and what a host is asked to do, with every
// question answered from a script.
struct ManagerFixture : ::testing::Test {
    graphics::PictureLegendKeyArray keys;
    graphics::colLegends legends;
    ui::ScriptedAnswererGuard answers;
    std::vector<QString> applied;
    std::vector<std::pair<QString, QString>> deleted;
    int bandDrawings = 0;
    QString lastBandLegend;
    double bandBox[4] = {0, 0, 0, 0};  // left, top, width, height
    std::unique_ptr<frmLegendManager> window;

    void SetUp() override { graphics::CreateDefaultLegends(keys, legends); }

    LegendManagerSettings Settings()
    {
        LegendManagerSettings s;
        s.Legends = [this] { return &legends; };
        s.Apply = [this](const QString& key) { applied.push_back(key); };
        s.Delete = [this](const QString& key, const QString& first) { deleted.emplace_back(key, first); };
        s.DrawBand = [this](graphics::clsMapStructure& map) {
            ++bandDrawings;
            lastBandLegend = map.Legend ? map.Legend->Key() : QString();
            bandBox[0] = map.LegendLeft;
            bandBox[1] = map.LegendTop;
            bandBox[2] = map.LegendWidth;
            bandBox[3] = map.LegendHeight;
        };
        s.CentreOnLoad = false;
        return s;
    }

    frmLegendManager& Open(LegendManagerSettings settings)
    {
        window = std::make_unique<frmLegendManager>(std::move(settings));
        window->show();
        return *window;
    }
    frmLegendManager& Open() { return Open(Settings()); }

    // Chooses a list entry as the user does.
    void Choose(const QString& entry)
    {
        const int index = window->cmbLegends()->findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        window->cmbLegends()->setCurrentIndex(index);
        window->cmbLegends_Click();
    }

    QStringList ListEntries() const
    {
        QStringList entries;
        for (int i = 0; i < window->cmbLegends()->count(); ++i)
            entries << window->cmbLegends()->itemText(i);
        return entries;
    }

    // A copy of a default legend under a new name at the end of the set.
    std::shared_ptr<graphics::clsLegend> Copy(const QString& basis, const QString& name)
    {
        return graphics::BuildNewLegend(legends, name, basis);
    }

    // Answers the next modal dialog of the new-legend kind once it shows.
    static void WhenDialogShown(std::function<void(frmNewLegendName*)> answer)
    {
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, ticks = 0]() mutable {
            auto* dialog = qobject_cast<frmNewLegendName*>(QApplication::activeModalWidget());
            if (++ticks > 2000 || dialog) {
                poll->stop();
                poll->deleteLater();
                if (dialog)
                    answer(dialog);
            }
        });
        poll->start();
    }
};
