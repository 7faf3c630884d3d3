/*
 * One row per index holds a parameter object together with seven loose decision values, and a
 * single list of fields drives table creation, writing and reading alike. StoredValues pairs a
 * field name with a getter and a setter, and Decisions bundles references so that these functions
 * can reach the caller's variables. The procedures for many rows loop over the ones for a single
 * row, and defaults are first computed in memory, then saved row by row. The table has to be
 * created before rows are saved or loaded.
 */
#include "app/workspace/tables/modDatabaseOperations_Geospatial.h"

#include "app/modelling/parameters/clsGeospatialParameters.h"
#include "app/modelling/parameters/colGeospatialParameters.h"
#include "platform/runtime/Progress.h"
#include "app/workspace/tables/modTableBuilder.h"

#include <vector>

namespace modDatabaseOperations {

namespace {

const QString GeospatialTable = QStringLiteral("Geospatial Parameters");

// The seven decision values stored beside the object, as the procedures receive them.
struct Decisions {
    // The members are references, so a setter writes straight into the variables the struct was
    // built from, and a Decisions must not outlive them. Save and load fill it by position: six of
    // the seven members are doubles, so a changed order here would still compile and silently swap
    // values.
    double& analysisGoal;
    double& doseCriteria;
    double& confidence;
    double& costPerBlock;
    qint32& newSampleCount;
    double& percentileRank;
    double& postRemediation;
};

// One stored value: its field, how it is written from and read into memory.
struct StoredValue {
    QString field;
    dao::FieldType type;
    // Plain function pointers, which a lambda converts to when it captures nothing. That is why
    // the object and the decisions are passed in as arguments.
    dao::Value (*get)(const clsGeospatialParameters&, const Decisions&);
    void (*set)(clsGeospatialParameters&, Decisions&, const dao::Value&);
};

// Fields 2 to 21 in table order (TableIndexer is field 1).
const std::vector<StoredValue>& StoredValues()
{
    using P = clsGeospatialParameters;
    using D = Decisions;
    using V = dao::Value;
    constexpr auto Dbl = dao::FieldType::Double;
    constexpr auto Lng = dao::FieldType::Long;
    // Built once, on the first call. The order fixes the columns when the table is created;
    // reading and writing go by field name. Several names differ from the value they hold:
    // "Cutoff" is the analysis goal, "Alpha" the percentile rank and "Radius" the search radius
    // along the major axis. Loading reads every field listed, so an entry added here is also
    // expected in tables that already exist.
    static const std::vector<StoredValue> values = {
        {"XSize", Dbl, [](const P& p, const D&) { return V(p.XSize()); },
         [](P& p, D&, const V& v) { p.setXSize(v.toDouble()); }},
        {"YSize", Dbl, [](const P& p, const D&) { return V(p.YSize()); },
         [](P& p, D&, const V& v) { p.setYSize(v.toDouble()); }},
        {"ZSize", Dbl, [](const P& p, const D&) { return V(p.ZSize()); },
         [](P& p, D&, const V& v) { p.setZSize(v.toDouble()); }},
        {"Radius", Dbl, [](const P& p, const D&) { return V(p.SearchRadiusAlongMajorAxis()); },
         [](P& p, D&, const V& v) { p.setSearchRadiusAlongMajorAxis(v.toDouble()); }},
        {"MinimumConditioningDataToUseInInterpolation", Lng, [](const P& p, const D&) { return V(p.MinimumData()); },
         [](P& p, D&, const V& v) { p.setMinimumData(v.toLong()); }},
        {"MaximumConditioningDataToUseInInterpolation", Lng, [](const P& p, const D&) { return V(p.MaximumData()); },
         [](P& p, D&, const V& v) { p.setMaximumData(v.toLong()); }},
        {"Octant", Lng, [](const P& p, const D&) { return V(p.Octant()); },
         [](P& p, D&, const V& v) { p.setOctant(v.toLong()); }},
        {"HorizontalNeighborhoodSearchAngle", Dbl,
         [](const P& p, const D&) { return V(p.MajorAxisHorizontalSearchAngle()); },
         [](P& p, D&, const V& v) { p.setMajorAxisHorizontalSearchAngle(v.toDouble()); }},
        {"VerticalNeighborhoodSearchAngle", Dbl,
         [](const P& p, const D&) { return V(p.MajorAxisVerticalSearchAngle()); },
         [](P& p, D&, const V& v) { p.setMajorAxisVerticalSearchAngle(v.toDouble()); }},
        {"NeighborhoodSearchRotationAngle", Dbl,
         [](const P& p, const D&) { return V(p.RotationAngleAboutMajorAxis()); },
         [](P& p, D&, const V& v) { p.setRotationAngleAboutMajorAxis(v.toDouble()); }},
        {"NorthSouthSearchRadius", Dbl, [](const P& p, const D&) { return V(p.SearchRadiusAlongMinorAxis()); },
         [](P& p, D&, const V& v) { p.setSearchRadiusAlongMinorAxis(v.toDouble()); }},
        {"VerticalSearchRadius", Dbl, [](const P& p, const D&) { return V(p.VerticalSearchRadius()); },
         [](P& p, D&, const V& v) { p.setVerticalSearchRadius(v.toDouble()); }},
        {"InverseDistancePower", Dbl, [](const P& p, const D&) { return V(p.InverseDistancePower()); },
         [](P& p, D&, const V& v) { p.setInverseDistancePower(v.toDouble()); }},
        {"Cutoff", Dbl, [](const P&, const D& d) { return V(d.analysisGoal); },
         [](P&, D& d, const V& v) { d.analysisGoal = v.toDouble(); }},
        {"RemedialConfidenceLevel", Dbl, [](const P&, const D& d) { return V(d.confidence); },
         [](P&, D& d, const V& v) { d.confidence = v.toDouble(); }},
        {"CostPerBlock", Dbl, [](const P&, const D& d) { return V(d.costPerBlock); },
         [](P&, D& d, const V& v) { d.costPerBlock = v.toDouble(); }},
        {"NumberOfNewSamples", Lng, [](const P&, const D& d) { return V(d.newSampleCount); },
         [](P&, D& d, const V& v) { d.newSampleCount = v.toLong(); }},
        {"Alpha", Dbl, [](const P&, const D& d) { return V(d.percentileRank); },
         [](P&, D& d, const V& v) { d.percentileRank = v.toDouble(); }},
        {"PostRemediationConcentrations", Dbl, [](const P&, const D& d) { return V(d.postRemediation); },
         [](P&, D& d, const V& v) { d.postRemediation = v.toDouble(); }},
        {"EcologicalDoseCriteria", Dbl, [](const P&, const D& d) { return V(d.doseCriteria); },
         [](P&, D& d, const V& v) { d.doseCriteria = v.toDouble(); }},
    };
    return values;
}

// Collection items are looked up by text key, so index 3 becomes "3" rather than a position.
QString ItemKey(qint32 index)
{
    return QString::number(index);
}

}  // namespace

TableStatus CreateGeospatialParametersTable(dao::Database& db, runtime::ProgressSink* progress)
{
    if (progress) {
        progress->SetPercent(0);
        progress->SetStatusText(QStringLiteral("Constructing Analysis Table 0%"));
    }
    // The key column goes first and is not part of StoredValues, because saving passes the row
    // number separately and loading has no use for it.
    std::vector<dao::Field> fields{modTableBuilder::LongField(modTableBuilder::TableIndexer)};
    for (const StoredValue& value : StoredValues())
        fields.emplace_back(value.field, value.type);
    // Appends instead of replacing, so existing parameters are not overwritten by a second call. A
    // failure here leaves the progress display at 0%.
    db.TableDefs().Append(modTableBuilder::DefineTable(GeospatialTable, fields));
    if (progress) {
        progress->SetPercent(100);
        progress->SetStatusText(QStringLiteral("Constructing analysis tables  100%"));
    }
    return {};
}

TableStatus SaveGeospatialParameters(dao::Database& db, qint32 contaminantIndex, double analysisGoal, double doseCriteria,
                                     const clsGeospatialParameters& parameters, double confidence, double costPerBlock,
                                     qint32 newSampleCount, double percentileRank, double postRemediation)
{
    // The references bind to this function's by-value parameters, so nothing of the caller's is
    // exposed, and the getters merely read them.
    const Decisions decisions{analysisGoal, doseCriteria, confidence, costPerBlock,
                              newSampleCount, percentileRank, postRemediation};
    // The lambda fills the twenty value fields and leaves the key to SaveKeyedRow, which receives
    // the index.
    modTableBuilder::SaveKeyedRow(db, GeospatialTable, contaminantIndex, [&](dao::Recordset& row) {
        for (const StoredValue& value : StoredValues())
            row.SetField(value.field, value.get(parameters, decisions));
    });
    return {};
}

TableStatus LoadGeospatialParameters(dao::Database& db, qint32 contaminantIndex, clsGeospatialParameters& parameters,
                                     double& analysisGoal, double& doseCriteria, double& confidence, double& costPerBlock,
                                     qint32& newSampleCount, double& percentileRank, double& postRemediation)
{
    // Here the references bind to the caller's own variables, so the setters below deliver the
    // results directly.
    Decisions decisions{analysisGoal, doseCriteria, confidence, costPerBlock,
                        newSampleCount, percentileRank, postRemediation};
    dao::Recordset row = db.OpenRecordset(
        QStringLiteral("SELECT * FROM [Geospatial Parameters] WHERE [Geospatial Parameters].[TableIndexer] = ?"),
        dao::RecordsetType::Dynaset, {contaminantIndex});
    // Raises when the query returned no row. It has to stay ahead of the setters, so that a
    // missing row leaves the object and the decision values untouched.
    row.MoveFirst();
    // Values are assigned one at a time as they are read; a failure partway leaves the earlier
    // ones already replaced.
    for (const StoredValue& value : StoredValues())
        value.set(parameters, decisions, row.Fields(value.field).Value());
    // The number of layers is not a stored field, so the depthless case has to be restored from
    // the block height. For any other ZSize the object's NumberOfZ is left as it was.
    if (parameters.ZSize() == 0)
        parameters.setNumberOfZ(1);
    row.Close();
    return {};
}

TableStatus SaveAllGeospatialParameters(dao::Database& db, qint32 rowCount, const colGeospatialParameters& parameters,
                                        const runtime::Array1<double>& analysisGoalByContaminant,
                                        const runtime::Array1<double>& doseCriteriaByContaminant,
                                        const runtime::Array1<double>& confidenceByContaminant,
                                        const runtime::Array1<double>& costPerBlockByContaminant, qint32 newSampleCount,
                                        const runtime::Array1<double>& percentileRankByContaminant,
                                        const runtime::Array1<double>& postRemediationByContaminant)
{
    // This starting value is returned when rowCount is 0 or less, as the loop then never replaces
    // it.
    TableStatus status = TableStatus::Failure();
    for (qint32 i = 1; i <= rowCount; ++i) {
        // The same index picks the row, the collection item and the element of the six arrays, so
        // all of them must reach rowCount. A failure leaves the loop as an exception, and rows
        // saved before it stay written, since no transaction is opened here.
        status = SaveGeospatialParameters(db, i, analysisGoalByContaminant[i], doseCriteriaByContaminant[i],
                                          *parameters.Item(ItemKey(i)), confidenceByContaminant[i],
                                          costPerBlockByContaminant[i], newSampleCount, percentileRankByContaminant[i],
                                          postRemediationByContaminant[i]);
    }
    return status;
}

TableStatus LoadAllGeospatialParameters(dao::Database& db, qint32 rowCount, const colGeospatialParameters& parameters,
                                        runtime::Array1<double>& analysisGoalByContaminant,
                                        runtime::Array1<double>& doseCriteriaByContaminant,
                                        runtime::Array1<double>& confidenceByContaminant,
                                        runtime::Array1<double>& costPerBlockByContaminant, qint32& newSampleCount,
                                        runtime::Array1<double>& percentileRankByContaminant,
                                        runtime::Array1<double>& postRemediationByContaminant)
{
    TableStatus status = TableStatus::Failure();
    for (qint32 i = 1; i <= rowCount; ++i) {
        // The collection is const, yet the object behind Item is changed. newSampleCount is passed
        // to each row in turn and overwritten: stored counts of 5, 5 and 3 leave 3. After a
        // failure the rows read so far keep their new values in memory.
        status = LoadGeospatialParameters(db, i, *parameters.Item(ItemKey(i)), analysisGoalByContaminant[i],
                                          doseCriteriaByContaminant[i], confidenceByContaminant[i],
                                          costPerBlockByContaminant[i], newSampleCount, percentileRankByContaminant[i],
                                          postRemediationByContaminant[i]);
    }
    return status;
}

TableStatus SetDefaultGeospatialParametersFromExtent(double minimumEasting, double minimumNorthing, double minimumDepth,
                                                     double maximumEasting, double maximumNorthing, double maximumDepth,
                                                     clsGeospatialParameters& parameters, double& analysisGoal,
                                                     double& doseCriteria, double& confidence, double& costPerBlock,
                                                     qint32& newSampleCount, double& percentileRank,
                                                     double& postRemediation)
{
    // Example: eastings 0 to 1000, northings 0 to 500 and depths 0 to 20 give blocks of 20 by 10
    // by 2, horizontal radii of 500 and a vertical radius of 2. The differences are not checked,
    // so a maximum below its minimum yields negative sizes.
    const double eastingRange = maximumEasting - minimumEasting;
    const double northingRange = maximumNorthing - minimumNorthing;
    const double depthRange = maximumDepth - minimumDepth;
    parameters.setXSize(eastingRange / 50);
    parameters.setYSize(northingRange / 50);
    parameters.setZSize(depthRange / 10);
    // Both horizontal radii follow the easting range, whatever the northing range.
    parameters.setSearchRadiusAlongMajorAxis(eastingRange / 2);
    parameters.setSearchRadiusAlongMinorAxis(eastingRange / 2);
    // Reads back the block height, so it must follow setZSize. Data without a depth range get a
    // vertical radius of 0.
    parameters.setVerticalSearchRadius(parameters.ZSize());
    parameters.setMinimumData(2);
    parameters.setMaximumData(20);
    parameters.setOctant(0);
    parameters.setMajorAxisHorizontalSearchAngle(0);
    parameters.setMajorAxisVerticalSearchAngle(0);
    parameters.setRotationAngleAboutMajorAxis(0);
    parameters.setInverseDistancePower(2);
    // From here on the results go to the caller's variables, not into the object, which has no
    // part in these seven values.
    analysisGoal = 0;
    doseCriteria = 0;
    confidence = 0.9;
    costPerBlock = 1;
    newSampleCount = 3;
    percentileRank = 0.9;
    postRemediation = 0;
    return {};
}

void WriteDefaultGeospatialParameters(qint32 rowCount, dao::Database& db, double minimumEasting,
                                      double minimumNorthing, double minimumDepth, double maximumEasting,
                                      double maximumNorthing, double maximumDepth)
{
    // One object and one set of decision values serve all rows, so every index starts out with
    // identical defaults. The zeros are placeholders until the next call fills them.
    clsGeospatialParameters parameters;
    double analysisGoal = 0, doseCriteria = 0, confidence = 0, costPerBlock = 0;
    double percentileRank = 0, postRemediation = 0;
    qint32 newSampleCount = 0;
    // The status can be dropped because this function reports nothing but success. The call has to
    // come before the block sizes are set below, or it would overwrite them.
    static_cast<void>(SetDefaultGeospatialParametersFromExtent(
        minimumEasting, minimumNorthing, minimumDepth, maximumEasting, maximumNorthing, maximumDepth, parameters,
        analysisGoal, doseCriteria, confidence, costPerBlock, newSampleCount, percentileRank, postRemediation));
    // The vertical search radius keeps the value derived from the depth range.
    parameters.setXSize(100);
    parameters.setYSize(100);
    // Depths 0 to 20 first gave a height and vertical radius of 2; now the height becomes 100 and
    // the radius remains 2. Equal depths give a height of 0, which loading later turns into a
    // single layer. The horizontal radii also keep their extent-based values.
    parameters.setZSize(minimumDepth != maximumDepth ? 100 : 0);
    // Existing rows with these indexes are overwritten and missing ones added. A failing row
    // raises out of the loop, so later indexes get no defaults; a rowCount of 0 writes nothing.
    for (qint32 i = 1; i <= rowCount; ++i) {
        static_cast<void>(SaveGeospatialParameters(db, i, analysisGoal, doseCriteria, parameters, confidence,
                                                   costPerBlock, newSampleCount, percentileRank, postRemediation));
    }
}

}  // namespace modDatabaseOperations
