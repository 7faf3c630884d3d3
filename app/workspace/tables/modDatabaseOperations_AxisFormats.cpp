#include "app/workspace/tables/modDatabaseOperations_AxisFormats.h"

#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"
#include "app/workspace/tables/modDatabaseOperations_DisplayValues.h"
#include "app/workspace/tables/modDatabaseOperations_TitleFormats.h"

#include <exception>
#include <initializer_list>
#include <optional>

namespace modDatabaseOperations {

using graphics::clsAxisFormats;
using graphics::clsPrimaryTitles;

namespace {

const QString kAxisFormats = QStringLiteral("Axis Formats");

// An axis's font rows, then its positions in layout order.
void AxisRows(FormatsRows& rows, bool& bold, bool& italic, QString& font, long& size, std::initializer_list<double*> positions)
{
    rows.Boolean(bold);
    rows.Boolean(italic);
    rows.Text(font);
    rows.Long(size);
    for (double* position : positions)
        rows.Number(*position);
}

} // namespace

void AxisRecord(FormatsRows& rows, clsAxisFormats& s, long n, FormatsLayout layout)
{
    // Version 2 kept the z axis's easting-depth position where the x axis's stands now.
    const bool versionTwo = layout == FormatsLayout::VersionTwo;
    AxisRows(rows, s.XAxisFontBold, s.XAxisFontItalic, s.XAxisFontName, s.XAxisFontSize,
             {&s.XAxisYPosition.GeneralGraph, &s.XAxisXPosition.XYView, &s.XAxisYPosition.XYView,
              &(versionTwo ? s.ZAxisXPosition : s.XAxisXPosition).XZView,
              &(versionTwo ? s.ZAxisYPosition : s.XAxisYPosition).XZView});
    AxisRows(rows, s.YAxisFontBold, s.YAxisFontItalic, s.YAxisFontName, s.YAxisFontSize,
             {&s.YAxisXPosition.GeneralGraph, &s.YAxisXPosition.XYView, &s.YAxisYPosition.XYView, &s.YAxisXPosition.YZView,
              &s.YAxisYPosition.YZView});
    AxisRows(rows, s.ZAxisFontBold, s.ZAxisFontItalic, s.ZAxisFontName, s.ZAxisFontSize,
             {&s.ZAxisXPosition.GeneralGraph, &s.ZAxisXPosition.XZView, &s.ZAxisYPosition.XZView, &s.ZAxisXPosition.YZView,
              &s.ZAxisYPosition.YZView});

    rows.Text(s.XAxisNumberFormat);
    rows.Text(s.YAxisNumberFormat);
    rows.Text(s.ZAxisNumberFormat);

    AxisRows(rows, s.LegendAxisFontBold, s.LegendAxisFontItalic, s.LegendAxisFontName, s.LegendAxisFontSize,
             {&s.LegendAxisXPosition, &s.LegendAxisYPosition});

    clsPrimaryTitles& legend = s.LegendNumberFormat;
    rows.Text([&] { return legend.ConcentrationBased(); }, [&](const QString& t) { legend.setConcentrationBased(t); });
    rows.Text([&] { return legend.EcologyBased(1); }, [&](const QString& t) { legend.setEcologyBased(1, t); });
    if (!versionTwo)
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

void SaveAxisFormats(dao::Database& db, const graphics::colAxisFormats& formats, long customCount)
{
    static_cast<void>(RewriteFormatsTable(db, kAxisFormats, [&](FormatsRows& rows) {
        for (const auto& set : formats) {
            rows.Text(set->Key);
            AxisRecord(rows, *set, customCount);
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
        AxisRecord(reader, *set, customCount);
    });
    if (!read.ok())
        SetDefaultAxisFormats(formats, customCount);
}

} // namespace modDatabaseOperations
