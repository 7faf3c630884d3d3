#include "app/workspace/tables/modDatabaseOperations_AxisFormats.h"

#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"

#include <exception>
#include <optional>

namespace modDatabaseOperations {

using graphics::clsAxisFormats;
using graphics::clsPrimaryTitles;

namespace {

const QString kAxisFormats = QStringLiteral("Axis Formats");

// One group of "Axis Formats" after its key row, up to the legend's dependence flag.
void AxisGroup(FormatsRows& rows, clsAxisFormats& s, long n)
{
    rows.Boolean(s.XAxisFontBold);
    rows.Boolean(s.XAxisFontItalic);
    rows.Text(s.XAxisFontName);
    rows.Long(s.XAxisFontSize);
    rows.Number(s.XAxisYPosition.GeneralGraph);
    rows.Number(s.XAxisXPosition.XYView);
    rows.Number(s.XAxisYPosition.XYView);
    rows.Number(s.XAxisXPosition.XZView);
    rows.Number(s.XAxisYPosition.XZView);

    rows.Boolean(s.YAxisFontBold);
    rows.Boolean(s.YAxisFontItalic);
    rows.Text(s.YAxisFontName);
    rows.Long(s.YAxisFontSize);
    rows.Number(s.YAxisXPosition.GeneralGraph);
    rows.Number(s.YAxisXPosition.XYView);
    rows.Number(s.YAxisYPosition.XYView);
    rows.Number(s.YAxisXPosition.YZView);
    rows.Number(s.YAxisYPosition.YZView);

    rows.Boolean(s.ZAxisFontBold);
    rows.Boolean(s.ZAxisFontItalic);
    rows.Text(s.ZAxisFontName);
    rows.Long(s.ZAxisFontSize);
    rows.Number(s.ZAxisXPosition.GeneralGraph);
    rows.Number(s.ZAxisXPosition.XZView);
    rows.Number(s.ZAxisYPosition.XZView);
    rows.Number(s.ZAxisXPosition.YZView);
    rows.Number(s.ZAxisYPosition.YZView);

    rows.Text(s.XAxisNumberFormat);
    rows.Text(s.YAxisNumberFormat);
    rows.Text(s.ZAxisNumberFormat);

    rows.Boolean(s.LegendAxisFontBold);
    rows.Boolean(s.LegendAxisFontItalic);
    rows.Text(s.LegendAxisFontName);
    rows.Long(s.LegendAxisFontSize);
    rows.Number(s.LegendAxisXPosition);
    rows.Number(s.LegendAxisYPosition);

    clsPrimaryTitles& legend = s.LegendNumberFormat;
    rows.Text([&] { return legend.ConcentrationBased(); }, [&](const QString& t) { legend.setConcentrationBased(t); });
    rows.Text([&] { return legend.EcologyBased(1); }, [&](const QString& t) { legend.setEcologyBased(1, t); });
    rows.Text([&] { return legend.EcologyBased(2); }, [&](const QString& t) { legend.setEcologyBased(2, t); });
    rows.Text([&] { return legend.HumanHealthBased(); }, [&](const QString& t) { legend.setHumanHealthBased(t); });
    for (long i = 1; i <= n; ++i) {
        const QString key = QString::number(i);
        rows.Text([&] { return legend.CustomBased(key); }, [&](const QString& t) { legend.setCustomBased(key, t); });
    }
    bool dependent = legend.AnalysisDependent();
    rows.Boolean(dependent);
    legend.setAnalysisDependent(dependent);
}

} // namespace

void SaveAxisFormats(dao::Database& db, const graphics::colAxisFormats& formats, long customCount)
{
    static_cast<void>(RewriteFormatsTable(db, kAxisFormats, [&](FormatsRows& rows) {
        for (const auto& set : formats) {
            rows.Text(set->Key);
            AxisGroup(rows, *set, customCount);
        }
    }));
}

void LoadAxisFormats(dao::Database& db, graphics::colAxisFormats& formats, long customCount)
{
    CreateAxisFormatsCollection(formats);
    const TableStatus read = ReadFormatsTable(db, kAxisFormats, formats.Count(), [&](FormatsRowReader& reader, const QString& key) {
        // A group whose key names no set is read into a set nobody keeps.
        std::shared_ptr<clsAxisFormats> set = formats.Find(key);
        if (!set)
            set = std::make_shared<clsAxisFormats>();
        set->LegendNumberFormat.setAnalysisDependent(true);
        AxisGroup(reader, *set, customCount);
    });
    if (!read.ok())
        SetDefaultAxisFormats(formats, customCount);
}

} // namespace modDatabaseOperations
