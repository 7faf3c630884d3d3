#pragma once

// The small helpers every report writer shares: reading an element that may be missing, a
// section that ends quietly on its own failure, the message box, and the text styles of a
// report line.

#include "app/reports/modGeostatisticalSections.h"
#include "app/workspace/ProgramState.h"
#include "platform/runtime/Array1.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/UiServices.h"

#include <QString>

#include <exception>

namespace modHTMLDocumenter::sections {

template <class T>
bool Has(const runtime::Array1<T>& a, long i)
{
    return a.IsAllocated() && i >= a.LBound() && i <= a.UBound();
}

template <class T>
T ElementOr(const runtime::Array1<T>& a, long i, T otherwise)
{
    return Has(a, i) ? a(i) : otherwise;
}

// A section that fails part-way ends there; the report goes on with the next one.
template <class Section>
void Quietly(Section&& section) noexcept
{
    try {
        section();
    } catch (const std::exception&) {
    }
}

inline void Tell(const QString& text) { ui::MsgBox(text, ui::MsgButtons::OkOnly); }

// The key of a per-contaminant collection entry.
inline QString Key(long index) { return QString::number(index); }

inline QString NameOf(const ProgramState& s, long c) { return ElementOr(s.ContaminantNames, c, QString()); }

inline QString Number(double value) { return runtime::NumberToText(value); }

inline void Styled(const QString& file, const QString& text, long size, bool lineBreak, bool paragraph, bool bold)
{
    ReportWriter().AddLineOfText(file, text, size, lineBreak, paragraph, bold, false);
}

inline void Sentence(const QString& file, const QString& text) { Styled(file, text, 3, true, false, false); }

}  // namespace modHTMLDocumenter::sections
