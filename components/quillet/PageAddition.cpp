#include "components/quillet/PageAddition.h"

#include <QFile>
#include <QFileInfo>

namespace quillet {

namespace {

PageAddition*& UnderWay()
{
    static PageAddition* addition = nullptr;
    return addition;
}

} // namespace

PageAddition::PageAddition(QString page) : m_page(std::move(page)), m_outer(UnderWay())
{
    const QFileInfo info(m_page);
    if (info.isFile())
        m_length = info.size();
    UnderWay() = this;
}

PageAddition::~PageAddition() { UnderWay() = m_outer; }

bool PageAddition::Keep(const QString& cause)
{
    PageAddition* addition = UnderWay();
    if (!addition)
        return false;
    if (!addition->m_failed) {
        addition->m_failed = true;
        addition->m_cause = cause;
    }
    return true;
}

bool PageAddition::Finish(QString* cause)
{
    if (!m_failed) {
        if (cause)
            cause->clear();
        return true;
    }
    QString why = m_cause;
    // Cutting a file short needs no room on the disk.
    QFile page(m_page);
    if (m_length >= 0 && QFileInfo(m_page).size() != m_length && !page.resize(m_length))
        why += QStringLiteral("; what was written of it could not be taken out again (") + page.errorString()
               + QStringLiteral(")");
    if (cause)
        *cause = why;
    return false;
}

} // namespace quillet
