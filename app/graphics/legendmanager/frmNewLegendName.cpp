/*
 * Runs the modal exchange that names a new legend and adds it as a copy of one picked from a list.
 * Showing the dialog refills the list from the shared legend set and clears the flags that record
 * how it ended. OK and the close box both go through the same check-then-build step, so a refused
 * name leaves the set unchanged and the dialog open. The kind of legend has to be set before
 * showing, because the list is filtered by it at that moment.
 */
#include "app/graphics/legendmanager/frmNewLegendName.h"

#include "platform/ui/WindowPlacement.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The legend set is held by reference and must outlive the dialog. An empty rule is replaced by
// graphics::CheckLegendName, so m_rule can be called without a test.
frmNewLegendName::frmNewLegendName(graphics::colLegends& legends, graphics::LegendNameRule rule, bool withCancel,
                                   bool centre, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_legends(legends), m_rule(rule ? std::move(rule) : graphics::LegendNameRule(graphics::CheckLegendName)),
      m_centre(centre)
{
    using ui::Twips;
    setObjectName(QStringLiteral("frmNewLegendName"));
    setWindowTitle(QStringLiteral("New Legend Name"));
    auto* nameLabel = new QLabel(QStringLiteral("New name"), this);
    nameLabel->setObjectName(QStringLiteral("Label1(1)"));
    nameLabel->setGeometry(Twips(240, 255, 1100, 255));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtNewLegendName"));
    m_name->setGeometry(Twips(1380, 195, 3180, 345));
    auto* basisLabel = new QLabel(QStringLiteral("Based on "), this);
    basisLabel->setObjectName(QStringLiteral("Label1(0)"));
    basisLabel->setGeometry(Twips(240, 735, 1100, 255));
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("cmbLegends"));
    m_list->setEditable(false);
    m_list->setGeometry(Twips(1380, 675, 3180, 345));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setDefault(true);
    m_ok->setGeometry(Twips(1380, 1260, 1215, 375));
    connect(m_ok, &QPushButton::clicked, this, &frmNewLegendName::Command1_Click);
    // Without this button m_cancel stays null, which is what reject() tests to decide whether
    // Escape does anything.
    if (withCancel) {
        m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
        m_cancel->setObjectName(QStringLiteral("cmdCancel"));
        m_cancel->setGeometry(Twips(3345, 1260, 1215, 375));
        connect(m_cancel, &QPushButton::clicked, this, &frmNewLegendName::cmdCancel_Click);
    }
    setFixedSize(Twips(0, 0, 4800, 1890).size());
}

void frmNewLegendName::showEvent(QShowEvent* event)
{
    // Every showing is a fresh load: an empty name, the legends of the kind, no outcome yet.
    mbCanceled = false;
    // A flag left true from an earlier showing would let closeEvent pass without checking the
    // name.
    mbClosedByButton = false;
    m_name->clear();
    m_list->clear();
    for (const auto& legend : m_legends)
        if (legend->Style() == m_typeOfLegend)
            m_list->addItem(legend->Key());
    // With no matching legend the index stays at -1, the case AcceptName turns down.
    if (m_list->count() > 0)
        m_list->setCurrentIndex(0);
    if (m_centre)
        ui::CenterTheForm(this);
    m_name->setFocus();
    QDialog::showEvent(event);
}

void frmNewLegendName::CheckLegendName(const graphics::colLegends& acolLegends, const QString& asName, bool& abOk)
{
    abOk = true;
    const QString refusal = m_rule(acolLegends, asName);
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal);
        abOk = false;
    }
}

void frmNewLegendName::BuildNewLegend(graphics::colLegends& acolLegends, const QString& asNewName,
                                      const QString& asBasisName)
{
    graphics::BuildNewLegend(acolLegends, asNewName, asBasisName);
}

bool frmNewLegendName::AcceptName()
{
    bool ok = false;
    CheckLegendName(m_legends, m_name->text(), ok);
    if (!ok)
        return false;
    // A set without a legend of the kind leaves nothing to copy: the dialog stays, so the user
    // can still cancel.
    if (m_list->currentIndex() < 0) {
        ui::MsgBox(QStringLiteral("There is no legend of this kind to base a new legend on."));
        return false;
    }
    // The entries are legend keys, so the current text identifies the basis directly.
    BuildNewLegend(m_legends, m_name->text(), m_list->currentText());
    return true;
}

void frmNewLegendName::Command1_Click()
{
    if (!AcceptName())
        return;
    // Set before accept() so that a close event arriving afterwards does not build the legend a
    // second time.
    mbClosedByButton = true;
    mbCanceled = false;
    accept();
}

void frmNewLegendName::cmdCancel_Click()
{
    mbClosedByButton = true;
    mbCanceled = true;
    // The qualified call matters: a plain reject() would reach the override below, which calls
    // this method again without end.
    QDialog::reject();
}

void frmNewLegendName::reject()
{
    if (m_cancel)
        cmdCancel_Click();
}

void frmNewLegendName::closeEvent(QCloseEvent* event)
{
    // The close box acts as OK: the dialog goes only with an accepted name.
    if (mbClosedByButton || AcceptName()) {
        // True only when the close box started this; after OK or Cancel the result is already set
        // and must not become Accepted.
        const bool stillShown = !mbClosedByButton;
        mbClosedByButton = true;
        if (stillShown)
            done(QDialog::Accepted);
        event->accept();
        return;
    }
    event->ignore();
}
