#include "app/ui/forms/mapwindow/frmFormat.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmFormat::frmFormat(QWidget* parent)
    : QDialog(parent),
      m_model(std::make_unique<uilogic::FormatDialogModel>(State(), [](const QString& text) { ui::MsgBox(text); }))
{
    setObjectName(QStringLiteral("frmFormat"));
    setWindowTitle(QStringLiteral("Scenario"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* objectFrame = new QGroupBox(QStringLiteral("Object"), this);
    auto* objectLayout = new QVBoxLayout(objectFrame);
    for (int index : uilogic::FormatDialogModel::ObjectOrder()) {
        auto* option = new QRadioButton(uilogic::FormatDialogModel::ObjectCaption(index), objectFrame);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(index));
        m_options.at(std::size_t(index - 1)) = option;
        objectLayout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, index] {
            TakeTheTyping();
            m_model->OptionClicked(index);
            ShowTheControls();
        });
    }
    objectLayout->addStretch();

    auto* formatFrame = new QGroupBox(QStringLiteral("Format"), this);
    auto* grid = new QGridLayout(formatFrame);
    m_numberLabel = new QLabel(QStringLiteral("Number"), formatFrame);
    m_numberFormat = new QComboBox(formatFrame);
    m_numberFormat->setObjectName(QStringLiteral("cmbNumberFormat"));
    m_numberFormat->setEditable(true);
    m_numberFormat->setInsertPolicy(QComboBox::NoInsert);
    m_titleLabel = new QLabel(QStringLiteral("Caption"), formatFrame);
    m_title = new QLineEdit(formatFrame);
    m_title->setObjectName(QStringLiteral("TitleTextBox"));
    auto* fontLabel = new QLabel(QStringLiteral("Font"), formatFrame);
    fontLabel->setObjectName(QStringLiteral("lblFontLabel"));
    m_font = new QLabel(formatFrame);
    m_font->setObjectName(QStringLiteral("lblFont"));
    m_font->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_font->setAutoFillBackground(true);
    QPalette white = m_font->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_font->setPalette(white);
    m_fontButton = new QPushButton(QStringLiteral(". . ."), formatFrame);
    m_fontButton->setObjectName(QStringLiteral("Command1"));
    m_fontButton->setFixedWidth(36);
    m_xLabel = new QLabel(QStringLiteral("X - Position"), formatFrame);
    m_x = new QLineEdit(formatFrame);
    m_x->setObjectName(QStringLiteral("txtXPosition"));
    m_yLabel = new QLabel(QStringLiteral("Y - Position"), formatFrame);
    m_y = new QLineEdit(formatFrame);
    m_y->setObjectName(QStringLiteral("txtYPosition"));
    grid->addWidget(m_numberLabel, 0, 0);
    grid->addWidget(m_numberFormat, 0, 1, 1, 2);
    grid->addWidget(m_titleLabel, 1, 0);
    grid->addWidget(m_title, 1, 1, 1, 2);
    grid->addWidget(fontLabel, 2, 0);
    grid->addWidget(m_font, 2, 1);
    grid->addWidget(m_fontButton, 2, 2);
    grid->addWidget(m_xLabel, 3, 0);
    grid->addWidget(m_x, 3, 1, 1, 2);
    grid->addWidget(m_yLabel, 4, 0);
    grid->addWidget(m_y, 4, 1, 1, 2);
    grid->setColumnMinimumWidth(1, 200);
    connect(m_fontButton, &QPushButton::clicked, this, &frmFormat::ChooseFont);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command2"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(m_ok, &QPushButton::clicked, this, [this] {
        TakeTheTyping();
        if (!m_model->OkClicked()) {
            ShowTheControls();
            return;
        }
        m_accepted = true;
        hide();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_accepted = false;
        hide();
    });

    auto* frames = new QHBoxLayout;
    frames->addWidget(objectFrame);
    frames->addWidget(formatFrame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmFormat::~frmFormat() = default;

bool frmFormat::ShowTheFormatForm(graphics::FormatFields& fields)
{
    m_model->fields = fields;
    if (!ShowTheFormatForm())
        return false;
    fields = m_model->fields;
    return true;
}

bool frmFormat::ShowTheFormatForm()
{
    {
        const QSignalBlocker quiet(m_numberFormat);
        m_numberFormat->clear();
        m_numberFormat->addItems(uilogic::FormatDialogModel::NumberFormats());
        m_numberFormat->setEditText(m_model->controls.numberFormat);
    }
    m_model->StartShowing();
    ShowTheControls();
    adjustSize();
    modMiscellaneousCode::CenterTheForm(this);
    m_accepted = false;
    exec();
    return m_accepted;
}

void frmFormat::ShowTheControls()
{
    const uilogic::FormatControls& c = m_model->controls;
    for (int index = 1; index <= 6; ++index) {
        const QSignalBlocker quiet(Option1(index));
        Option1(index)->setChecked(index == c.checkedOption);
    }
    m_title->setText(c.title);
    m_title->setEnabled(c.titleEnabled);
    m_titleLabel->setEnabled(c.titleEnabled);
    m_numberFormat->setEditText(c.numberFormat);
    m_numberFormat->setEnabled(c.numberFormatEnabled);
    m_numberLabel->setEnabled(c.numberFormatEnabled);
    m_x->setText(c.xPosition);
    m_x->setEnabled(c.xPositionEnabled);
    m_xLabel->setEnabled(c.xPositionEnabled);
    m_y->setText(c.yPosition);
    m_y->setEnabled(c.yPositionEnabled);
    m_yLabel->setEnabled(c.yPositionEnabled);
    m_font->setText(c.fontName);
}

void frmFormat::TakeTheTyping()
{
    uilogic::FormatControls& c = m_model->controls;
    c.title = m_title->text();
    c.numberFormat = m_numberFormat->currentText();
    c.xPosition = m_x->text();
    c.yPosition = m_y->text();
}

void frmFormat::ChooseFont()
{
    const uilogic::FormatFont current = m_model->CurrentFont();
    ui::FontDialogRequest request;
    request.initial.name = current.name;
    request.initial.size = current.size;
    request.initial.bold = current.bold;
    request.initial.italic = current.italic;
    const std::optional<ui::FontChoice> chosen = ui::CurrentServices().ChooseFont(request);
    if (!chosen)
        return;
    TakeTheTyping();
    m_model->FontChosen({chosen->name, chosen->size, chosen->bold, chosen->italic});
    m_font->setText(m_model->controls.fontName);
}

bool frmFormat::WithinAnExpression() const
{
    return uilogic::FormatDialogModel::WithinAnExpression(m_title->text(), m_title->cursorPosition());
}

void frmFormat::closeEvent(QCloseEvent* event)
{
    // The close box cancels; the dialog stays loaded for its caller until it allows the unload.
    m_accepted = false;
    if (!mbAllowUnload)
        event->ignore();
    hide();
}
