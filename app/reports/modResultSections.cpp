#include "app/reports/modResultSections.h"

#include "platform/runtime/NumberText.h"

#include <algorithm>

namespace modHTMLDocumenter {

namespace {

void Styled(const QString& file, const QString& text, long size, bool lineBreak, bool paragraph, bool bold)
{
    ReportWriter().AddLineOfText(file, text, size, lineBreak, paragraph, bold, false);
}
void Heading4(const QString& file, const QString& text) { Styled(file, text, 4, false, true, true); }
void Sentence(const QString& file, const QString& text) { Styled(file, text, 3, true, false, false); }
void BoldSentence(const QString& file, const QString& text) { Styled(file, text, 3, true, false, true); }

QString Number(double v) { return runtime::NumberToText(v); }

} // namespace

bool ResultUsesOnlySelectedData(const ProgramState& s)
{
    const qint32 code = s.PictureContent;
    const long c = s.CurrentContaminantIndex;
    switch (code) {
    case 1: case 7: case 18: case 19: case 20:
        return s.SelectToolOn || s.SpaceDefinitionToolOn;
    case 3: case 5: case 21: case 22: {
        if (c > s.NumberOfContaminants || !s.VariographyParameterSets
            || !s.VariographyParameterSets->Contains(QString::number(c)))
            return false;
        return s.VariographyParameterSets->Item(QString::number(c))->UseOnlySelectedDataForVariogram();
    }
    case 8: case 9: case 12: case 13: case 14: case 17:
        return s.UseOnlySelectedData.IsAllocated() && c >= s.UseOnlySelectedData.LBound()
               && c <= s.UseOnlySelectedData.UBound() && s.UseOnlySelectedData(c);
    default:
        return false;
    }
}

void ListIncludedContaminantsOfMedium(long& count, ContaminantList& list, const ProgramState& s)
{
    list.clear();
    const long medium = s.MediaData ? s.MediaData->MediaID() : 0;
    if (medium >= 1 && medium <= 9 && s.MediaTypeContaminantArray.IsAllocated()) {
        const long n = std::min<long>(s.NumberOfMediaContaminants(medium), s.MediaTypeContaminantArray.UBoundPosition());
        for (long j = 1; j <= n; ++j) {
            const long c = s.MediaTypeContaminantArray(j, medium);
            if (s.ContaminantIsIncluded.IsAllocated() && c >= s.ContaminantIsIncluded.LBound()
                && c <= s.ContaminantIsIncluded.UBound() && s.ContaminantIsIncluded(c))
                list.push_back(c);
        }
    }
    count = long(list.size());
}

void BuildDataValuesTable(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, TextTable& table,
                          bool onlySelected)
{
    std::vector<long> kept;
    for (long i = 1; i <= samples.Count; ++i) {
        if (!onlySelected || samples.Included(i))
            kept.push_back(i);
    }
    const int columns = threeD ? 4 : 3;
    table = TextTable(1 + int(kept.size()), columns);
    QStringList header{names.Easting, names.Northing};
    if (threeD)
        header << names.Depth;
    header << names.Value;
    for (int c = 1; c <= columns; ++c)
        table(1, c) = header[c - 1];
    for (int r = 0; r < int(kept.size()); ++r) {
        const long i = kept[size_t(r)];
        QStringList row{runtime::GeneralNumberText(samples.Easting(i)), runtime::GeneralNumberText(samples.Northing(i))};
        if (threeD)
            row << runtime::GeneralNumberText(samples.Depth(i));
        row << runtime::GeneralNumberText(samples.Value(i));
        for (int c = 1; c <= columns; ++c)
            table(r + 2, c) = row[c - 1];
    }
}

void WriteDataValues(const LoadedSamples& samples, bool threeD, const SampleColumnNames& names, const QString& file,
                     bool onlySelected)
{
    TextTable table;
    BuildDataValuesTable(samples, threeD, names, table, onlySelected);
    Heading4(file, QString());
    ReportWriter().MakeTableFromArray(file, QStringLiteral("DATA Values"), table);
}

void WriteVisibleGISLayers(const runtime::Array1<std::shared_ptr<clsGISDraw>>& layers, long count, const QString& file)
{
    Heading4(file, QStringLiteral("Visible GIS Layers"));
    for (long i = 1; i <= count && layers.IsAllocated() && i <= layers.UBound(); ++i) {
        if (layers(i) && layers(i)->LayerOn())
            Sentence(file, Escaped(layers(i)->DXFFile()));
    }
}

void WriteCostInformation(const QString& file, double costPerBlock)
{
    Styled(file, QStringLiteral("Cost Information"), 0, false, true, true);
    Sentence(file, QStringLiteral("The cost per block is ") + Number(costPerBlock) + QStringLiteral("."));
}

void WritePolygonStructure(bool threeD, bool spaceDefinitionApplied, const modPolygonalCode::WorkingPolygonArrays& p,
                           const QString& file, const QString& spaceDefinitionName)
{
    using namespace modPolygonalCode;
    Styled(file, QString(), 2, false, true, true);
    Styled(file, QStringLiteral("Polygon Structure"), 3, false, false, true);
    Styled(file, QString(), 2, true, false, true);
    BoldSentence(file, spaceDefinitionApplied ? QStringLiteral("Name = ") + Escaped(spaceDefinitionName)
                                              : QStringLiteral("Name = (None)"));
    if (!threeD) {
        const qint32 lines = p.WorkingPolygonLineCount(1);
        BoldSentence(file, QStringLiteral("NumberofPolygonalLines: ") + QString::number(lines));
        for (qint32 i = 1; i <= lines; ++i)
            BoldSentence(file, QStringLiteral("(") + Number(p.WorkingPolygon(1, i, LineX1)) + QStringLiteral(",")
                                   + Number(p.WorkingPolygon(1, i, LineY1)) + QStringLiteral(")"));
        return;
    }
    BoldSentence(file, QStringLiteral("Number Of Levels = ") + QString::number(p.WorkingPolygonNumberOfLevels));
    for (qint32 j = 1; j <= p.WorkingPolygonNumberOfLevels; ++j) {
        const qint32 lines = p.WorkingPolygonLineCount(j);
        Styled(file, QString(), 2, false, true, true);
        BoldSentence(file, QStringLiteral("Vertical Level: ") + QString::number(j) + QStringLiteral("  Vertical Depth:  ")
                               + Number(p.WorkingPolygon(j, 1, LineZLow)) + QStringLiteral("NumberofPolygonalLines:  ")
                               + QString::number(lines));
        for (qint32 i = 1; i <= lines; ++i)
            BoldSentence(file, QStringLiteral("(") + Number(p.WorkingPolygon(j, i, LineX1)) + QStringLiteral(",")
                                   + Number(p.WorkingPolygon(j, i, LineY1)) + QStringLiteral(",")
                                   + Number(p.WorkingPolygon(j, i, LineZLow)) + QStringLiteral(")"));
    }
}

} // namespace modHTMLDocumenter
