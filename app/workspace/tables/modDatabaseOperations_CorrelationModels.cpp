#include "app/workspace/tables/modDatabaseOperations_CorrelationModels.h"

#include "app/modelling/parameters/clsBasicCorrelationModel.h"
#include "app/modelling/parameters/clsCorrelationModels.h"
#include "app/modelling/parameters/colBasicCorrelationModels.h"
#include "app/modelling/parameters/colStructuralModels.h"
#include "app/modelling/parameters/modModeling.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "platform/runtime/NumberText.h"

#include <vector>

namespace modDatabaseOperations {

namespace {

const QString CorrelationTable = QStringLiteral("Correlation Modeling Table");
constexpr double Unset = -999;

using Model = clsBasicCorrelationModel;
using Structure = clsBaseCorrelationModelParameters;

// One of the eighteen fields of a slot: its stem and how it is written and read.
struct SlotField {
    QString stem;
    dao::FieldType type;
    dao::Value (*get)(const Model&);
    void (*set)(Model&, const dao::Value&);
};

// A Double member of a nested structure, reached through FirstModel or SecondModel.
template <Structure& (Model::*Nested)(), const Structure& (Model::*NestedConst)() const,
          double (Structure::*Get)() const, void (Structure::*Set)(double)>
SlotField StructureDouble(const char* stem)
{
    return {QString::fromLatin1(stem), dao::FieldType::Double,
            [](const Model& m) { return dao::Value(((m.*NestedConst)().*Get)()); },
            [](Model& m, const dao::Value& v) { ((m.*Nested)().*Set)(v.toDouble()); }};
}

template <Structure& (Model::*Nested)(), const Structure& (Model::*NestedConst)() const>
SlotField StructureCode(const char* stem)
{
    return {QString::fromLatin1(stem), dao::FieldType::Long,
            [](const Model& m) { return dao::Value((m.*NestedConst)().StructureId()); },
            [](Model& m, const dao::Value& v) { (m.*Nested)().setStructureId(v.toLong()); }};
}

constexpr Structure& (Model::*First)() = &Model::FirstModel;
constexpr const Structure& (Model::*FirstConst)() const = &Model::FirstModel;
constexpr Structure& (Model::*Second)() = &Model::SecondModel;
constexpr const Structure& (Model::*SecondConst)() const = &Model::SecondModel;

// The eighteen fields of a slot in creation order; each name is the stem followed by the
// slot number.
const std::vector<SlotField>& SlotFields()
{
    using S = Structure;
    static const std::vector<SlotField> fields = {
        {QStringLiteral("Cutoff Key "), dao::FieldType::Text,
         [](const Model& m) { return dao::Value(m.lsCutoffKey()); },
         [](Model& m, const dao::Value& v) { m.setlsCutoffKey(modTableBuilder::RequiredText(v)); }},
        {QStringLiteral("Nugget "), dao::FieldType::Double, [](const Model& m) { return dao::Value(m.Nugget()); },
         [](Model& m, const dao::Value& v) { m.setNugget(v.toDouble()); }},
        StructureDouble<First, FirstConst, &S::MajorRange, &S::setMajorRange>("First Major Range "),
        StructureDouble<Second, SecondConst, &S::MajorRange, &S::setMajorRange>("Second Major Range "),
        StructureDouble<First, FirstConst, &S::MinorRange, &S::setMinorRange>("First Minor Range "),
        StructureDouble<Second, SecondConst, &S::MinorRange, &S::setMinorRange>("Second Minor Range "),
        StructureDouble<First, FirstConst, &S::HorizontalAngle, &S::setHorizontalAngle>("First Horizontal Angle "),
        StructureDouble<Second, SecondConst, &S::HorizontalAngle, &S::setHorizontalAngle>("Second Horizontal Angle "),
        StructureDouble<First, FirstConst, &S::VerticalAngle, &S::setVerticalAngle>("First Vertical Angle "),
        StructureDouble<Second, SecondConst, &S::VerticalAngle, &S::setVerticalAngle>("Second Vertical Angle "),
        StructureDouble<First, FirstConst, &S::RotationAboutMajorAxis, &S::setRotationAboutMajorAxis>(
            "First Rotation "),
        StructureDouble<Second, SecondConst, &S::RotationAboutMajorAxis, &S::setRotationAboutMajorAxis>(
            "Second Rotation "),
        StructureCode<First, FirstConst>("First Structure "),
        StructureCode<Second, SecondConst>("Second Structure "),
        StructureDouble<First, FirstConst, &S::Contribution, &S::setContribution>("First Contribution "),
        StructureDouble<Second, SecondConst, &S::Contribution, &S::setContribution>("Second Contribution "),
        StructureDouble<First, FirstConst, &S::ZRange, &S::setZRange>("First Z Range "),
        StructureDouble<Second, SecondConst, &S::ZRange, &S::setZRange>("Second Z Range "),
    };
    return fields;
}

QString FieldName(const SlotField& field, qint32 slot)
{
    return modTableBuilder::NumberedName(field.stem, slot);
}

void ClearStructure(Structure& structure)
{
    structure.setMajorRange(Unset);
    structure.setMinorRange(Unset);
    structure.setHorizontalAngle(Unset);
    structure.setVerticalAngle(Unset);
    structure.setRotationAboutMajorAxis(Unset);
    structure.setStructureId(qint32(Unset));
    structure.setContribution(Unset);
    structure.setZRange(Unset);
}

}  // namespace

void CreateCorrelationModelingTable(dao::Database& db)
{
    std::vector<dao::Field> fields{modTableBuilder::LongField(modTableBuilder::TableIndexer)};
    for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
        for (const SlotField& field : SlotFields())
            fields.emplace_back(FieldName(field, slot), field.type);
    }
    db.TableDefs().Append(modTableBuilder::DefineTable(CorrelationTable, fields));
}

void SaveCorrelationModel(dao::Database& db, qint32 contaminantIndex, const clsCorrelationModels& models)
{
    modTableBuilder::SaveKeyedRow(db, CorrelationTable, contaminantIndex, [&](dao::Recordset& row) {
        for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
            const Model& model = *models.BasicCorrelationModels().Item(slot + 1);
            for (const SlotField& field : SlotFields())
                row.SetField(FieldName(field, slot), field.get(model));
        }
    });
}

void SaveAllCorrelationModels(dao::Database& db, qint32 count, const colStructuralModels& models)
{
    for (qint32 i = 1; i <= count; ++i)
        SaveCorrelationModel(db, i, *models.Item(QString::number(i)));
}

void LoadCorrelationModel(dao::Database& db, qint32 contaminantIndex, colBasicCorrelationModels& models)
{
    dao::Recordset table = modTableBuilder::OpenIndexed(db, CorrelationTable);
    modTableBuilder::SeekRow(table, contaminantIndex);
    for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
        Model& model = *models.Item(slot + 1);
        for (const SlotField& field : SlotFields())
            field.set(model, table.Fields(FieldName(field, slot)).Value());
    }
    table.Close();
}

void SetDefaultCorrelationModels(clsCorrelationModels& models)
{
    colBasicCorrelationModels& modelSlots = models.BasicCorrelationModels();
    modelSlots.Item(1)->setlsCutoffKey(QStringLiteral("OK"));
    for (qint32 slot = 0; slot <= modModeling::HighestCutoffSlot; ++slot) {
        Model& model = *modelSlots.Item(slot + 1);
        if (slot >= 1)
            model.setlsCutoffKey(runtime::NumberToText(-1E+20));
        ClearBasicCorrelationModel(model);
    }
}

void ClearBasicCorrelationModel(clsBasicCorrelationModel& model)
{
    model.setNugget(Unset);
    ClearStructure(model.FirstModel());
    ClearStructure(model.SecondModel());
}

void WriteDefaultCorrelationModels(qint32 count, dao::Database& db)
{
    if (count < 1)
        return;
    clsCorrelationModels defaults;
    SetDefaultCorrelationModels(defaults);
    SaveCorrelationModel(db, 1, defaults);
    modTableBuilder::CopyKeyedRow(db, CorrelationTable, 1, 2, count);
}

}  // namespace modDatabaseOperations
