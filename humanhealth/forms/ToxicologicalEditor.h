#pragma once

#include "humanhealth/IToxicologicalEditor.h"
#include "platform/com/ReportHandOver.h"
#include "platform/runtime/Array1.h"

#include <QObject>
#include <QPointer>

namespace humanhealth {

class frmToxicologicalEditor;

// "HumanHealth.ToxicologicalEditor": the host's "Chemical Parameters" in the editor window, and
// the reports the user appended to while it was open.
class ToxicologicalEditor : public QObject, public IToxicologicalEditor {
    Q_OBJECT
public:
    ToxicologicalEditor();
    ~ToxicologicalEditor() override;

    void setAutoDocumentationReportNames(long alIndex, const QString& name) override
    {
        reports_.setReportName(alIndex, name);
    }
    void setFullReportPaths(long alIndex, const QString& path) override { reports_.setTemporaryFile(alIndex, path); }
    void setCurrentAutoReportID(long report) override { reports_.setCurrentReport(report); }
    long CurrentAutoReportID() const override { return reports_.CurrentReport(); }

    void setIndexedToxicologicalRecordSet(std::shared_ptr<dao::Recordset> table) override { table_ = std::move(table); }
    std::shared_ptr<dao::Recordset> IndexedToxicologicalRecordSet() const override { return table_; }
    void setFieldsToSuppress(long alIndex, const QString& field) override;
    QString FieldsToSuppress(long alIndex) const override;
    void setToxicologicalIndexesToShow(long alIndex, long key) override;
    long ToxicologicalIndexesToShow(long alIndex) const override;

    void ShowTheToxicologicalEditor() override;

    long NumberOfModifiedReports() const override { return reports_.NumberOfModifiedReports(); }
    bool ModifiedReports(long alIndex, long& report) const override { return reports_.ModifiedReports(alIndex, report); }

    // The window of the last ShowTheToxicologicalEditor while it is open.
    frmToxicologicalEditor* Window() const;

signals:
    void PlexaHTMLReportWasUpdated(long report);

private:
    com::ReportHandOver reports_;
    std::shared_ptr<dao::Recordset> table_;
    runtime::Array1<QString> fieldsToSuppress_;
    runtime::Array1<long> indexesToShow_;
    QPointer<frmToxicologicalEditor> window_;
};

} // namespace humanhealth
