#include "humanhealth/forms/ToxicologicalEditor.h"

#include "humanhealth/forms/frmToxicologicalEditor.h"

#include <QApplication>

namespace humanhealth {

namespace {

// Entry i of a list from 1 that grows to hold it; an index below 1 is ignored.
template <class T>
void SetEntry(runtime::Array1<T>& list, long i, const T& value)
{
    if (i < 1)
        return;
    if (!list.IsAllocated())
        list = runtime::Array1<T>(1, i);
    else if (list.UBound() < i)
        list.ReDimPreserve(i);
    list(i) = value;
}

template <class T>
T EntryOf(const runtime::Array1<T>& list, long i)
{
    return list.IsAllocated() && i >= list.LBound() && i <= list.UBound() ? list(i) : T{};
}

} // namespace

ToxicologicalEditor::ToxicologicalEditor()
{
    connect(&reports_, &com::ReportHandOver::PlexaHTMLReportWasUpdated, this,
            &ToxicologicalEditor::PlexaHTMLReportWasUpdated);
}

ToxicologicalEditor::~ToxicologicalEditor() = default;

void ToxicologicalEditor::setFieldsToSuppress(long alIndex, const QString& field)
{
    SetEntry(fieldsToSuppress_, alIndex, field);
}

QString ToxicologicalEditor::FieldsToSuppress(long alIndex) const
{
    return EntryOf(fieldsToSuppress_, alIndex);
}

void ToxicologicalEditor::setToxicologicalIndexesToShow(long alIndex, long key)
{
    SetEntry(indexesToShow_, alIndex, key);
}

long ToxicologicalEditor::ToxicologicalIndexesToShow(long alIndex) const
{
    return EntryOf(indexesToShow_, alIndex);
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
