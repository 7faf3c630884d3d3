#include "humanhealth/forms/frmHTMLRiskOptions.h"

#include "humanhealth/model/ComponentServices.h"
#include "platform/ui/UiServices.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace humanhealth {

frmHTMLRiskOptions::frmHTMLRiskOptions(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Autodocumentation"));
    setObjectName(QStringLiteral("frmHTMLRiskOptions"));
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(QStringLiteral("Report Name"), this);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setMinimumWidth(260);
    layout->addWidget(label_);
    layout->addWidget(combo_);
    const char* captions[] = {"Results", "Models", "Scenario Parameters", "Toxicological Parameters"};
    for (int i = 0; i < 4; ++i) {
        boxes_[std::size_t(i)] = new QCheckBox(QString::fromLatin1(captions[i]), this);
        boxes_[std::size_t(i)]->setObjectName(QStringLiteral("chkDocumentOptions%1").arg(i));
        layout->addWidget(boxes_[std::size_t(i)]);
    }
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    ok_->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [this] {
        ReadTheChoices();
        hide();
        done(QDialog::Accepted);
    });
    connect(cancel_, &QPushButton::clicked, this, &frmHTMLRiskOptions::reject);
}

void frmHTMLRiskOptions::setAutoDocumentationReportNames(long alIndex, const QString& name)
{
    if (alIndex < 1)
        return;
    while (names_.size() < alIndex)
        names_.append(QString());
    names_[alIndex - 1] = name;
    namesSet_ = true;
}

void frmHTMLRiskOptions::ShowHTMLRiskOptions()
{
    combo_->clear();
    if (!namesSet_) {
        ui::MsgBox(QStringLiteral("You must have at least one report available before using this feature."),
                   ui::MsgButtons::OkOnly, QString::fromLatin1(kComponentTitle));
        return;
    }
    combo_->addItems(names_);
    combo_->setCurrentIndex(currentReport_ >= 1 && currentReport_ <= names_.size() ? int(currentReport_ - 1) : 0);
    for (std::size_t i = 0; i < 4; ++i) {
        boxes_[i]->setEnabled(codes_[i] == 1 || codes_[i] == 2);
        boxes_[i]->setChecked(codes_[i] == 1 || codes_[i] == 3);
    }
    exec();
    if (!canceled_)
        ReadTheChoices();
}

void frmHTMLRiskOptions::ReadTheChoices()
{
    for (std::size_t i = 0; i < 4; ++i) {
        const bool enabled = boxes_[i]->isEnabled();
        const bool ticked = boxes_[i]->isChecked();
        codes_[i] = enabled ? (ticked ? 1 : 2) : (ticked ? 3 : 4);
    }
    currentReport_ = combo_->currentIndex() + 1;
}

void frmHTMLRiskOptions::UnloadHTMLOptions()
{
    mayUnload_ = true;
    close();
}

void frmHTMLRiskOptions::reject()
{
    canceled_ = true;
    QDialog::reject();
}

void frmHTMLRiskOptions::closeEvent(QCloseEvent* event)
{
    // Closing from the frame is not a choice: it counts as cancelled and the dialog waits for
    // one of its buttons.
    canceled_ = true;
    if (mayUnload_)
        event->accept();
    else
        event->ignore();
}

} // namespace humanhealth
