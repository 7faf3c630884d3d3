#include "humanhealth/forms/ToxicologicalEditor.h"

#include "humanhealth/forms/GrowingLists.h"
#include "humanhealth/forms/frmToxicologicalEditor.h"

#include <QApplication>

namespace humanhealth {

ToxicologicalEditor::ToxicologicalEditor()
{
    connect(&reports_, &com::ReportHandOver::PlexaHTMLReportWasUpdated, this,
            &ToxicologicalEditor::PlexaHTMLReportWasUpdated);
}

ToxicologicalEditor::~ToxicologicalEditor() = default;

void ToxicologicalEditor::setFieldsToSuppress(long alIndex, const QString& field)
{
    SetGrowingEntry(fieldsToSuppress_, alIndex, field);
}

QString ToxicologicalEditor::FieldsToSuppress(long alIndex) const
{
    return GrowingEntry(fieldsToSuppress_, alIndex);
}

void ToxicologicalEditor::setToxicologicalIndexesToShow(long alIndex, long key)
{
    SetGrowingEntry(indexesToShow_, alIndex, key);
}

long ToxicologicalEditor::ToxicologicalIndexesToShow(long alIndex) const
{
    return GrowingEntry(indexesToShow_, alIndex);
}

void ToxicologicalEditor::ShowTheToxicologicalEditor()
{
    // The window's list starts afresh; the class keeps the last window's.
    com::ReportHandOver windowReports;
    windowReports.CopyReportsFrom(reports_);
    frmToxicologicalEditor window(table_, windowReports, QApplication::activeWindow());
    connect(&window, &frmToxicologicalEditor::HTMLReportWasUpdated, this,
            &ToxicologicalEditor::PlexaHTMLReportWasUpdated);
    window_ = &window;
    window.ShowTheForm();
    window_ = nullptr;
    reports_.TakeModifiedReportsFrom(windowReports);
}

frmToxicologicalEditor* ToxicologicalEditor::Window() const
{
    return window_;
}

} // namespace humanhealth
