// The cost curve of the large map: Maps > Cost as its toolbar key runs it, on the blocks of the
// kriging map, its curve computed and drawn; at block scale with normal and with log-normal
// estimates, then at site scale.

#include "LargeMapBench.h"

#include "app/ui/logic/controlpanel/ControlPanelModel.h"
#include "platform/draw/painter/ImageSurface.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

void NoteCurve(bench::LargeMapRun& run, const char* how)
{
    const ProgramState& s = State();
    QStringList points;
    const long n = std::min(s.CostCurveCosts.UBound(), s.CostCurveLevels.UBound());
    const auto point = [&](long i) {
        return QStringLiteral("%1:%2").arg(s.CostCurveLevels(i), 0, 'g', 17).arg(s.CostCurveCosts(i), 0, 'g', 17);
    };
    // A long curve (site scale: a point a block) is named by its ends.
    for (long i = 1; i <= n; ++i) {
        if (n > 24 && i == 13) {
            points << QStringLiteral("...");
            i = n - 11;
        }
        points << point(i);
    }
    // The whole curve and the picture drawn, by their digests: the same before and after a change
    // that keeps them.
    QCryptographicHash curve(QCryptographicHash::Sha1);
    for (long i = 1; i <= n; ++i)
        for (const double v : {s.CostCurveLevels(i), s.CostCurveCosts(i)}) {
            char bytes[sizeof v];
            std::memcpy(bytes, &v, sizeof v);
            curve.addData(QByteArrayView(bytes, sizeof bytes));
        }
    QString picture = QStringLiteral("(no image)");
    if (auto* box = dynamic_cast<draw::ImageSurface*>(run.Main().MapWindow()->Host().GraphicsPictureBox())) {
        const QImage& image = box->Image();
        picture = QString::fromLatin1(
            QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1)
                .toHex()
                .left(12));
    }
    run.Note(QStringLiteral("%1: curve %2, picture %3").arg(QLatin1String(how), QString::fromLatin1(curve.result().toHex().left(12)), picture));
    run.Note(QStringLiteral("%1: picture %2%3, %4 points: %5")
                 .arg(QLatin1String(how))
                 .arg(s.PictureContent)
                 .arg(s.ANullPictureIsPresent
                          ? QStringLiteral(" (none: ") + run.Main().MapWindow()->Host().GeneralMessageLabel().caption
                                + QStringLiteral(")")
                          : QString())
                 .arg(n)
                 .arg(points.join(QLatin1Char(' '))));
}

bench::RegisterLargeMapCommand costCurve(
    "cost-curve", "the cost curve of the kriging map (the toolbar's Cost key) at block scale, log-normal, site scale",
    [](bench::LargeMapRun& run) {
        frmTheMainForm& main = run.Main();
        uilogic::ControlPanelModel& panel = main.ControlPanel()->Model();
        const auto press = [&] { main.TheMainToolBar_ButtonClick(QStringLiteral("CostTool")); };
        run.Step("cost-curve", press);
        NoteCurve(run, "block scale");

        panel.SetChecked(uilogic::PanelControl::chkAssumeLogNormal, true);
        State().ContaminantIsLogTransformed(1) = true;
        main.ControlPanel()->ShowEntries();
        run.Step("cost-curve-lognormal", press);
        NoteCurve(run, "block scale, log-normal");

        panel.SetChecked(uilogic::PanelControl::chkAssumeLogNormal, false);
        State().ContaminantIsLogTransformed(1) = false;
        panel.SelectOption(uilogic::PanelControl::DecisionFrameworkOption, 1);
        main.ControlPanel()->ShowEntries();
        run.Step("cost-curve-site-scale", press);
        NoteCurve(run, "site scale");
    });

}  // namespace
