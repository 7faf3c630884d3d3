/*
 * Lets the user pick one supporting contaminant from a tree with a root for each available medium.
 * Fill gives each node a text key: a contaminant's key carries its index, a medium's is just its
 * name, and a click turns the key back into the index kept in m_chemicalId. That member is the
 * result, with 0 for nothing chosen. It stays readable after the window goes away, since OK,
 * Escape and the close button only hide it; of these, OK alone insists on a choice.
 */
#include "app/ui/forms/judgement/frmSoftDataSupport.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kKeyRole = Qt::UserRole;
// Prefix that tells contaminant nodes from medium nodes; the contaminant's index follows it.
const QString kChemicalKey = QStringLiteral("ChemicalID");

enum class Mark { Blank, Check, X };

// The tree's images: "Blank" for a medium, "SmallCheck" / "Check" (selected) and "SmallX" /
// "X" (selected) for a contaminant with and without complete indicator correlation models.
QPixmap MarkPixmap(Mark mark, bool large)
{
    const int size = 16;
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it is cleared first; the blank mark is then a
    // transparent image of the same size as the others.
    pixmap.fill(Qt::transparent);
    if (mark == Mark::Blank)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(mark == Mark::Check ? QColor(0, 140, 0) : QColor(200, 0, 0), large ? 3 : 2);
    painter.setPen(pen);
    // The mark is drawn inside a centred square: 16 - 2 * 1.5 = 13 pixels wide when large, 16 - 2
    // * 4 = 8 when small.
    const double inset = large ? 1.5 : 4;
    const QRectF r(inset, inset, size - 2 * inset, size - 2 * inset);
    if (mark == Mark::Check) {
        // Two strokes: from the middle of the left side to a third along the bottom, then up to
        // the top right corner. The small mark runs from (4, 8) over about (6.7, 12) to (12, 4).
        painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.left() + r.width() / 3, r.bottom()));
        painter.drawLine(QPointF(r.left() + r.width() / 3, r.bottom()), r.topRight());
    } else {
        painter.drawLine(r.topLeft(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.topRight());
    }
    return pixmap;
}

QIcon MarkIcon(Mark mark)
{
    QIcon icon(MarkPixmap(mark, false));
    // The tree draws this pixmap for a selected row, so the mark grows there.
    icon.addPixmap(MarkPixmap(mark, true), QIcon::Selected);
    return icon;
}

// False for a missing or unallocated array and for an index outside it. The order matters: the
// bounds are asked for only once the array is known to be allocated.
bool Flag(const runtime::Array1<bool>* flags, long index)
{
    return flags && flags->IsAllocated() && index >= flags->LBound() && index <= flags->UBound() && (*flags)(index);
}

} // namespace

frmSoftDataSupport::frmSoftDataSupport(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmSoftDataSupport");
    setWindowTitle("Soft Data Support");
    setModal(true);
    m_tree = new QTreeWidget;
    m_tree->setObjectName("TreeView1");
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setMinimumSize(300, 320);
    auto* ok = new QPushButton("OK");
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) { TreeView1_NodeClick(node); });
    connect(ok, &QPushButton::clicked, this, &frmSoftDataSupport::cmdOK_Click);
}

frmSoftDataSupport::~frmSoftDataSupport() = default;

QString frmSoftDataSupport::KeyOf(const QTreeWidgetItem* node) { return node ? node->data(0, kKeyRole).toString() : QString(); }

// m_chemicalId changes only when the suggested contaminant is listed; otherwise it keeps the value
// it had. If one of the needed lists is missing, the tree is left empty.
void frmSoftDataSupport::Fill(const modProfessionalJudgmentData::HardDataChoices& c,
                              const runtime::Array1<bool>& ikCorrelationModelAvailable, long probabilisticDataId,
                              long suggestedSubChemicalId)
{
    m_tree->clear();
    QTreeWidgetItem* suggested = nullptr;
    if (!c.Media || !c.NumberOfMediaContaminants || !c.MediaTypeContaminantArray || !c.ContaminantNames)
        return;
    const auto& counts = *c.NumberOfMediaContaminants;
    const auto& lists = *c.MediaTypeContaminantArray;
    for (qint32 m = 1; m <= 9; ++m) {
        if (!c.Media->MediaIsAvailable(m))
            continue;
        const QString medium = c.Media->FullMediaName(m);
        auto* root = new QTreeWidgetItem(m_tree, {medium});
        root->setData(0, kKeyRole, medium);
        root->setIcon(0, MarkIcon(Mark::Blank));
        // The count is held to the list's own upper bound, so a medium counted at 7 in a list that
        // ends at 5 is read up to 5. A medium outside the counts gets 0 and shows as a root
        // without children.
        const long count = m >= counts.LBound() && m <= counts.UBound() && lists.IsAllocated()
                               ? std::min(counts(m), lists.UBoundPosition())
                               : 0;
        for (long k = 1; k <= count; ++k) {
            const long index = lists(k, m);
            // Leaves out the data set itself, contaminants not flagged as included, and an index
            // past the last name, for which there would be no text to show.
            if (index == probabilisticDataId || !Flag(c.ContaminantIsIncluded, index) ||
                index > c.ContaminantNames->UBound())
                continue;
            auto* node = new QTreeWidgetItem(root, {(*c.ContaminantNames)(index)});
            node->setData(0, kKeyRole, kChemicalKey + QString::number(index));
            node->setIcon(0, MarkIcon(Flag(&ikCorrelationModelAvailable, index) ? Mark::Check : Mark::X));
            if (index == suggestedSubChemicalId) {
                root->setExpanded(true);
                // Selecting an item in code does not raise itemClicked, so the choice is stored
                // here. If the index is listed under several media, each of them is expanded and
                // the last node is the one selected.
                m_chemicalId = index;
                suggested = node;
            }
        }
    }
    if (suggested)
        m_tree->setCurrentItem(suggested);
}

void frmSoftDataSupport::ShowTheForm(const modProfessionalJudgmentData::HardDataChoices& choices,
                                     const runtime::Array1<bool>& ikCorrelationModelAvailable,
                                     long probabilisticDataId, long suggestedSubChemicalId)
{
    Fill(choices, ikCorrelationModelAvailable, probabilisticDataId, suggestedSubChemicalId);
    modMiscellaneousCode::CenterTheForm(this);
    exec();
}

// A medium's key lacks the prefix, so clicking one leaves the earlier choice in place; a key of
// "ChemicalID12" sets 12.
void frmSoftDataSupport::TreeView1_NodeClick(QTreeWidgetItem* node)
{
    const QString key = KeyOf(node);
    if (key.startsWith(kChemicalKey))
        m_chemicalId = key.mid(kChemicalKey.size()).toLong();
}

void frmSoftDataSupport::cmdOK_Click()
{
    if (m_chemicalId == 0) {
        ui::MsgBox(QStringLiteral("You must choose a supporting contaminant."));
        return;
    }
    // Hiding a modal dialog ends its exec(), so ShowTheForm returns and the caller can read the
    // choice.
    hide();
}

void frmSoftDataSupport::UnloadTheForm()
{
    // close() delivers the close event straight away, so the flag has to be up first.
    m_unloadRequested = true;
    close();
}

void frmSoftDataSupport::closeEvent(QCloseEvent* event)
{
    if (m_unloadRequested) {
        event->accept();
        return;
    }
    // The choice is not cleared: after closing, the caller sees what was suggested, set or clicked
    // before, or 0 if nothing was.
    event->ignore();
    hide();
}
