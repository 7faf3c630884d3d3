/*
 * Builds the factory axis-format sets in two steps: CreateAxisFormatsCollection puts an empty set
 * under each key, then SetDefaultAxisFormats fills the sets in place, looking them up by key, so
 * it must run second. Fonts and offsets are the same for all sets, while the number format of the
 * legend varies with the picture code. Both steps use the one key list, which keeps them in
 * agreement.
 */
#include "app/picture/modDatabaseOperations_DefaultAxisFormats.h"

namespace modDatabaseOperations {

using graphics::clsAxisFormats;

namespace {

// Offsets are written only for the views that show an axis: X has none for YZView, Y none for
// XZView and Z none for XYView. Those members keep the values the set was constructed with.
void SetFontsAndOffsets(clsAxisFormats& set)
{
    const QString font = QStringLiteral("Times New Roman");
    set.LegendAxisFontBold = false;
    set.LegendAxisFontItalic = false;
    set.LegendAxisFontName = font;
    set.LegendAxisFontSize = 8;
    set.LegendAxisXPosition = 0.1;
    set.LegendAxisYPosition = 0.25;

    set.XAxisFontBold = false;
    set.XAxisFontItalic = false;
    set.XAxisFontName = font;
    set.XAxisFontSize = 8;
    set.XAxisYPosition.GeneralGraph = 0.05;
    set.XAxisXPosition.XYView = 0.5;
    set.XAxisYPosition.XYView = 0.05;
    set.XAxisXPosition.XZView = 0.2;
    set.XAxisYPosition.XZView = 0.05;

    set.YAxisFontBold = false;
    set.YAxisFontItalic = false;
    set.YAxisFontName = font;
    set.YAxisFontSize = 8;
    set.YAxisXPosition.GeneralGraph = 0.2;
    set.YAxisXPosition.XYView = 0.2;
    set.YAxisYPosition.XYView = 0.05;
    set.YAxisXPosition.YZView = 0.5;
    set.YAxisYPosition.YZView = 0.05;

    set.ZAxisFontBold = false;
    set.ZAxisFontItalic = false;
    set.ZAxisFontName = font;
    set.ZAxisFontSize = 8;
    set.ZAxisXPosition.GeneralGraph = 0.2;
    set.ZAxisXPosition.XZView = 0.2;
    set.ZAxisYPosition.XZView = 0.05;
    set.ZAxisXPosition.YZView = 0.2;
    set.ZAxisYPosition.YZView = 0.05;
}

// The legend number format of one set: one text for all analyses, or one per analysis.
struct LegendFormats {
    bool dependent;
    QString concentration, humanHealth, ecology1, ecology2, custom;
    bool hasCustom;
};

void SetNumberFormats(clsAxisFormats& set, const LegendFormats& f, long customCount)
{
    graphics::clsPrimaryTitles& legend = set.LegendNumberFormat;
    legend.setAnalysisDependent(f.dependent);
    if (!f.dependent) {
        legend.setConcentrationBased(f.concentration);
    } else {
        // Null means that the set has no concentration format, as for codes 17 and 18; the member
        // is then left as it was.
        if (!f.concentration.isNull())
            legend.setConcentrationBased(f.concentration);
        legend.setHumanHealthBased(f.humanHealth);
        legend.setEcologyBased(1, f.ecology1);
        legend.setEcologyBased(2, f.ecology2);
        // Custom entries are keyed from "1", so a count of 3 writes "1", "2" and "3", and a count
        // of 0 writes none.
        if (f.hasCustom)
            for (long i = 1; i <= customCount; ++i)
                legend.setCustomBased(QString::number(i), f.custom);
    }
    const QString standard = QStringLiteral("Standard");
    set.XAxisNumberFormat = standard;
    set.YAxisNumberFormat = standard;
    set.ZAxisNumberFormat = standard;
}

} // namespace

const QStringList& AxisFormatSetKeys()
{
    // Built on first use and shared afterwards; callers get a reference to the one list, not a
    // copy.
    static const QStringList keys = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "12",
                                     "13", "14", "17", "18", "19", "20", "21", "22", "23", "15", "16",
                                     "24", "27", "28", "25", "26", "29", "30", "31", "32", "33"};
    return keys;
}

void CreateAxisFormatsCollection(graphics::colAxisFormats& formats)
{
    formats = graphics::colAxisFormats();
    for (const QString& key : AxisFormatSetKeys())
        formats.Add(std::make_shared<clsAxisFormats>(), key);
}

void SetDefaultAxisFormats(graphics::colAxisFormats& formats, long customCount)
{
    for (const auto& set : formats)
        SetFontsAndOffsets(*set);

    const QString standard = QStringLiteral("Standard");
    const QString fixed = QStringLiteral("Fixed");
    const LegendFormats plain{false, standard, {}, {}, {}, {}, false};
    // Chosen by position in the chain below, so a row inserted here shifts the indices there.
    const LegendFormats pictures[] = {
        {false, fixed, {}, {}, {}, {}, false},                                   // 9 probability
        {true, fixed, QStringLiteral("Scientific"), fixed, fixed, standard, true}, // 10 area of concern
        {true, standard, QStringLiteral("#.##E-####"), standard, standard, standard, true}, // 12 cost-benefit
        {true, QString(), QStringLiteral("#.##E-######"), standard, standard, {}, false}, // 17, 18 risk
        {true, standard, standard, standard, standard, {}, false},               // 32, 33 dose
    };
    for (const QString& key : AxisFormatSetKeys()) {
        const int code = key.toInt();
        // These two sets get fonts and offsets but no number formats, neither for the legend nor
        // for the axes.
        if (code == 15 || code == 16)
            continue;
        // Code 13 keeps this plain format, while code 18 takes pictures[3], which has a separate
        // health format.
        const LegendFormats* f = &plain;
        if (code == 9)
            f = &pictures[0];
        else if (code == 10)
            f = &pictures[1];
        else if (code == 12)
            f = &pictures[2];
        else if (code == 17 || code == 18)
            f = &pictures[3];
        else if (code == 32 || code == 33)
            f = &pictures[4];
        SetNumberFormats(*formats.Item(key), *f, customCount);
    }
}

} // namespace modDatabaseOperations
