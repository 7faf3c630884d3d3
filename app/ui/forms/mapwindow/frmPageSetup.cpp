/*
 * Fills a dialog with the installed printers and the two paper orientations, and stores the user's
 * choice on OK. The constructor reads the current printer name and the state's picture properties
 * once, so an open dialog does not follow later changes to them. Nothing is written back before
 * OKButton_Click runs.
 */
#include "app/ui/forms/mapwindow/frmPageSetup.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

QString frmPageSetup::CurrentPrinterName()
{
    const QString chosen = ui::ProgramPrinterName();
    return chosen.isEmpty() ? QPrinterInfo::defaultPrinterName() : chosen;
}

void frmPageSetup::setCurrentPrinterName(const QString& name) { ui::SetProgramPrinterName(name); }

frmPageSetup::frmPageSetup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmPageSetup");
    setWindowTitle("Page Setup");
    // Closing hides the dialog without destroying it, so its controls can still be read
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    m_printers = new QComboBox(this);
    m_printers->setObjectName("PrinterComboDropDown");
    m_printers->setMinimumWidth(260);
    layout->addWidget(m_printers);
    const char* captions[2] = {"Portrait", "Landscape"};
    for (int i = 0; i < 2; ++i) {
        m_styles[i] = new QRadioButton(captions[i], this);
        m_styles[i]->setObjectName(QString("PaperStyleOptionButton%1").arg(i + 1));
        layout->addWidget(m_styles[i]);
    }
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("OKButton");
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Cancel", this);
    m_cancel->setObjectName("CancelButton");
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &frmPageSetup::OKButton_Click);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The installed printers in the system's order; the current one selected.
    const QString current = CurrentPrinterName();
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // A combo box makes the first item added current by itself. If the current name is not in the
    // list, the first printer therefore stays selected, and OK stores that one.
    for (int i = 0; i < names.size(); ++i) {
        m_printers->addItem(names[i]);
        if (names[i] == current)
            m_printers->setCurrentIndex(i);
    }
    const clsPictureProperties* p = State().PictureProperties.get();
    // Without picture properties, or with a PaperStyle other than 1 or 2, the lookup gives null
    // and neither button is checked.
    if (QRadioButton* style = PaperStyleOptionButton(p ? int(p->PaperStyle) : 0))
        style->setChecked(true);
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
}

QRadioButton* frmPageSetup::PaperStyleOptionButton(int index) const
{
    return index == 1 || index == 2 ? m_styles[index - 1] : nullptr;
}

void frmPageSetup::OKButton_Click()
{
    // Without printers or a selection the printer stays as it was.
    if (m_printers->currentIndex() >= 0)
        setCurrentPrinterName(m_printers->currentText());
    clsPictureProperties* p = State().PictureProperties.get();
    // The buttons count from 1, as PaperStyle does. With neither checked, or without picture
    // properties, the stored style is left alone.
    for (int index = 1; index <= 2 && p; ++index)
        if (PaperStyleOptionButton(index)->isChecked())
            p->PaperStyle = index;
    accept();
}
