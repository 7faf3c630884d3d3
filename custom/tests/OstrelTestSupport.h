#pragma once

// A small workspace with the program's "General Indexes", custom value files and pages
// answered from a script, for the custom-screening component's tests.

#include "app/workspace/tables/BatchInserter.h"
#include "app/workspace/tables/modTableBuilder.h"
#include "custom/setup/OstrelPages.h"
#include "platform/dao/Database.h"
#include "platform/testsupport/TempFolder.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace ostreltest {

// Positions of the name and CAS fields in the general index table below.
inline constexpr qint32 kNameField = 2;
inline constexpr qint32 kCasField = 3;

struct Workspace {
    testsupport::TempFolder folder;
    dao::Database db;

    // The contaminants as (name, CAS) pairs, in "General Indexes" order.
    explicit Workspace(const std::vector<std::pair<QString, QString>>& contaminants = {})
    {
        db = dao::DbEngine::CreateDatabase(folder.file(QStringLiteral("site.pxa")));
        dao::TableDef general(QStringLiteral("General Indexes"));
        general.AppendField(modTableBuilder::LongField(QStringLiteral("TableIndexer")));
        general.AppendField(dao::Field(QStringLiteral("Officially Assigned"), dao::FieldType::Boolean));
        general.AppendField(modTableBuilder::TextField(QStringLiteral("Assigned Contaminant Names"), true));
        general.AppendField(modTableBuilder::TextField(QStringLiteral("Assigned CasNumbers"), true));
        general.AppendField(modTableBuilder::LongField(QStringLiteral("Index")));
        general.AppendIndex(dao::Index(QStringLiteral("TableIndexer")).SetPrimary(true).AppendField(QStringLiteral("TableIndexer")));
        db.TableDefs().Append(general);
        BatchInserter rows(db, QStringLiteral("General Indexes"),
                           {QStringLiteral("TableIndexer"), QStringLiteral("Officially Assigned"),
                            QStringLiteral("Assigned Contaminant Names"), QStringLiteral("Assigned CasNumbers"),
                            QStringLiteral("Index")});
        qint32 i = 0;
        for (const auto& [name, cas] : contaminants) {
            ++i;
            rows.Add({dao::Value(i), dao::Value(true), dao::Value(name), dao::Value(cas), dao::Value(i)});
        }
        rows.Flush();
    }

    QString Csv(const QString& name, const QByteArray& text) const { return folder.write(name, text); }

    bool Has(const QString& table) { return db.TableDefs().Contains(table); }

    // The rows of a table as text, fields joined by "|", in key order where it has TableIndexer.
    QStringList Rows(const QString& table, const QString& order = QStringLiteral("TableIndexer"))
    {
        QStringList out;
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY [%2]").arg(table, order),
                                             dao::RecordsetType::Snapshot);
        if (rs.IsEOF())
            return out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int f = 0; f < rs.FieldCount(); ++f) {
                const dao::Value v = rs.Fields(f).Value();
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    QStringList Fields(const QString& table)
    {
        QStringList names;
        const dao::TableDef def = db.TableDefs().Item(table);
        for (const dao::Field& f : def.Fields())
            names << f.Name();
        return names;
    }
};

// The user as a script: each page answers with what the test put in place, and every
// message is kept.
struct ScriptedPages : ostrel::OstrelPages {
    bool startup = true;
    std::optional<ostrel::SourceChoice> source;
    std::deque<std::optional<QString>> otherNames;  // one answer per name page shown
    std::optional<ostrel::ColumnChoice> columns = ostrel::ColumnChoice{};
    // Decides the matching window; empty: Next with every proposal registered.
    std::function<bool(std::vector<ecosetup::DistinctContaminant>&, const std::vector<ecosetup::AnalyteChoice>&)> matchUp;

    int namePages = 0;
    QStringList refusedNames;
    QStringList columnPageNames;
    std::vector<ecosetup::DistinctContaminant> shownContaminants;
    std::vector<ecosetup::AnalyteChoice> shownChoices;
    QStringList messages;

    bool Startup() override { return startup; }
    std::optional<ostrel::SourceChoice> ChooseSource(const ostrel::TablePicker&) override { return source; }
    std::optional<QString> OtherName(const QString& refused) override
    {
        ++namePages;
        refusedNames << refused;
        if (otherNames.empty())
            return std::nullopt;
        auto answer = otherNames.front();
        otherNames.pop_front();
        return answer;
    }
    std::optional<ostrel::ColumnChoice> ChooseColumns(const QStringList& names) override
    {
        columnPageNames = names;
        return columns;
    }
    bool MatchUp(std::vector<ecosetup::DistinctContaminant>& contaminants,
                 const std::vector<ecosetup::AnalyteChoice>& choices) override
    {
        shownContaminants = contaminants;
        shownChoices = choices;
        if (matchUp)
            return matchUp(contaminants, choices);
        for (auto& c : contaminants)
            if (c.recommended >= 0) {
                c.registered = true;
                c.chosen = c.recommended;
            }
        return true;
    }
    void ShowMessage(const QString& text) override { messages << text; }

    static ostrel::SourceChoice Text(const QString& path, const QString& name)
    {
        return {path, 3, QString(), name};
    }
};

} // namespace ostreltest
