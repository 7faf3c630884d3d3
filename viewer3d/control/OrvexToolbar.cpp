// The control's toolbar and its commands, the key-help panel and the title boxes' sizing.

#include "viewer3d/control/Orvex.h"

#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/UiServices.h"
#include "viewer3d/Modules/modBitMapUtils.h"
#include "viewer3d/Modules/modFileDialog.h"
#include "viewer3d/control/OrvexScopes.h"
#include "viewer3d/control/OrvexPicture.h"
#include "viewer3d/control/OrvexToolbarImages.h"
#include "viewer3d/control/frmOptions.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace viewer3d {

namespace toolbarcommands {

const QString kHideAdvancedOptions = QStringLiteral("Hide Advanced Options");
const QString kShowAdvancedOptions = QStringLiteral("Show Advanced Options");

struct ToolbarButtonLook {
    const char* key;
    int picture;
    const char* toolTip;
};

// In the toolbar's order; "MoreOptions" is its fifth button. Redraw has a picture of its own,
// so that no two buttons look alike.
const ToolbarButtonLook kButtons[] = {
    {"Redraw", 3, "Redraw Image"},
    {"Print", 5, "Print the image."},
    {"Copy", 4, "Copy image to clipboard."},
    {"Save", 1, "Save the image to a file (jpg format)."},
    {"MoreOptions", 8, "Show Advanced Options"},
    {"MovementHelp", 2, "Show help on how to move image."},
    {"DefaultView", 6, "Reset view, as well as all other options, to default."},
};

// The rows of the key-help panel: the group's caption (on its first row), key, meaning.
struct KeyHelpRow {
    const char* group;
    const char* key;
    const char* meaning;
};

const KeyHelpRow kKeyHelp[] = {
    {"", "Enter:", "Redraw All"},
    {"", "R:", "Reset the View"},
    {"", "Click on Axis:", "Show/Hide Axis"},
    {"", "Left Arrow", "Rotate Left"},
    {"", "Right Arrow", "Rotate Right"},
    {"", "Up Arrow", "Rotate Up"},
    {"", "Down Arrow", "Rotate Down"},
    {"Ctrl Key +", "Left Arrow", "Translate Left"},
    {"Ctrl Key +", "Right Arrow", "Translate Right"},
    {"Ctrl Key +", "Up Arrow", "Translate Up"},
    {"Ctrl Key +", "Down Arrow", "Translate Down"},
    {"Shift Key +", "Left Arrow", "Twist Left"},
    {"Shift Key +", "Right Arrow", "Twist Right"},
    {"Shift Key +", "Up Arrow", "Zoom In"},
    {"Shift Key +", "Down Arrow", "Zoom Out"},
};

void SetButtonPicture(QToolButton& button, int picture)
{
    button.setIcon(QIcon(OrvexToolbarImage(picture)));
    button.setProperty("picture", picture);
}

} // namespace toolbarcommands

void Orvex::CreateToolbar()
{
    using namespace toolbarcommands;
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName("TheToolbar");
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    for (const ToolbarButtonLook& look : kButtons) {
        auto* button = new QToolButton(m_toolbar);
        const QString key = QString::fromLatin1(look.key);
        button->setObjectName(key);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        SetButtonPicture(*button, look.picture);
        button->setToolTip(QString::fromLatin1(look.toolTip));
        connect(button, &QToolButton::clicked, this, [this, key] { TheToolbar_ButtonClick(key); });
        m_toolbar->addWidget(button);
    }
    m_toolbar->adjustSize();
    // Shown by the layout once there is a grid.
    m_toolbar->hide();

    CreateMovementHelp();

    m_lblForSizing = new QLabel(this);
    m_lblForSizing->setObjectName("lblForSizing");
    m_lblForSizing->hide();

    // The titles read as captions: no caret, the ordinary pointer.
    for (QLineEdit* box : {m_mainTitleBox, m_subTitleBox}) {
        box->setFocusPolicy(Qt::NoFocus);
        box->setCursor(Qt::ArrowCursor);
        box->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void Orvex::CreateMovementHelp()
{
    using namespace toolbarcommands;
    auto* frame = new QFrame(this);
    frame->setObjectName("frameMouseMovementHelp");
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Button);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    QString group;
    int row = 0;
    for (const KeyHelpRow& r : kKeyHelp) {
        const QString caption = QString::fromLatin1(r.group);
        // A little room above each group of the arrow keys.
        const bool groupStarts = row == 2 || caption != group;
        const auto add = [&](QLabel* label, int column) {
            if (groupStarts)
                label->setContentsMargins(0, 6, 0, 0);
            grid->addWidget(label, row, column);
        };
        if (!caption.isEmpty() && caption != group) {
            auto* label = new QLabel(caption, frame);
            label->setStyleSheet(QStringLiteral("font-weight: bold"));
            add(label, 0);
        }
        group = caption;
        add(new QLabel(QString::fromLatin1(r.key), frame), 1);
        add(new QLabel(QString::fromLatin1(r.meaning), frame), 2);
        ++row;
    }
    frame->adjustSize();
    frame->hide();
    m_movementHelp = frame;
}

QToolButton* Orvex::ToolbarButton(const QString& key) const
{
    return m_toolbar->findChild<QToolButton*>(key, Qt::FindDirectChildrenOnly);
}

int Orvex::ToolbarBottom() const { return m_toolbar->sizeHint().height(); }

void Orvex::TheToolbar_ButtonClick(const QString& key)
{
    using namespace toolbarcommands;
    if (key == QLatin1String("Redraw")) {
        HourglassThenDefault hourglass(*this);
        redrawAll_IgnoreIfSceneIsMovingOrNot();
    } else if (key == QLatin1String("Print")) {
        HourglassThenDefault hourglass(*this);
        PrintPicture();
    } else if (key == QLatin1String("Copy")) {
        HourglassThenDefault hourglass(*this);
        CopyPictureToClipboard();
    } else if (key == QLatin1String("Save")) {
        HourglassThenDefault hourglass(*this);
        SavePictureToFile();
    } else if (key == QLatin1String("MovementHelp")) {
        ToggleMovementHelp();
    } else if (key == QLatin1String("DefaultView")) {
        const ui::MsgResult answer = ui::MsgBox(
            QStringLiteral("Update view to the default (this will remove any of your current view settings)"),
            ui::MsgButtons::YesNo, QStringLiteral("Update View to Default"), ui::MsgIcon::None, ui::MsgDefault::Second);
        if (answer != ui::MsgResult::Yes)
            return;
        HourglassThenDefault hourglass(*this);
        UpdateViewToDefault(false);
    } else if (key == QLatin1String("MoreOptions")) {
        const QToolButton* button = ToolbarButton(key);
        ShowOptionsDialog(!button || button->toolTip() != kHideAdvancedOptions);
    }
}

QPoint Orvex::OptionsPlaceBeside(const QRect& view, const QSize& window, const QRect& screen)
{
    int x = screen.right() + 1 - window.width();
    if (view.right() + 1 + window.width() <= screen.right() + 1)
        x = view.right() + 1;
    else if (view.left() - window.width() >= screen.left())
        x = view.left() - window.width();
    // Never beyond the screen's left or top edge: the title bar stays where the pointer reaches.
    const int y = std::min(view.top(), screen.bottom() + 1 - window.height());
    return {std::max(x, screen.left()), std::max(y, screen.top())};
}

void Orvex::ShowOptionsDialog(bool bShow)
{
    using namespace toolbarcommands;
    QToolButton* button = ToolbarButton(QStringLiteral("MoreOptions"));
    if (bShow) {
        // A window coming out of hiding stands beside the scene, not over it or the menus.
        if (m_options->isHidden())
            if (const QScreen* screen = this->screen()) {
                const QRect view(mapToGlobal(QPoint(0, 0)), size());
                m_options->move(OptionsPlaceBeside(view, m_options->frameGeometry().size(), screen->availableGeometry()));
            }
        m_options->show();
        m_options->raise();
        m_options->activateWindow();
    } else {
        m_options->hide();
    }
    if (button) {
        SetButtonPicture(*button, bShow ? 7 : 8);
        button->setToolTip(bShow ? kHideAdvancedOptions : kShowAdvancedOptions);
    }
    emit OptionsDialogShown(bShow);
}

void Orvex::ToggleMovementHelp()
{
    const bool show = m_movementHelp->isHidden();
    if (show) {
        // Over the scene's top-left corner, under the toolbar.
        m_movementHelp->adjustSize();
        const QPoint corner = m_picture ? m_picture->pos() : QPoint(0, ToolbarBottom());
        m_movementHelp->move(corner);
        m_movementHelp->raise();
    }
    m_movementHelp->setVisible(show);
    m_movementHelp->update();
}

void Orvex::SavePictureToFile()
{
    if (WaitsForTheFrame([this] { SavePictureToFile(); }))
        return;
    bool cancelled = false;
    const QString path = modFileDialog::strGetFileNameUseCommonDialog(
        QStringLiteral("*.jpg"), QStringLiteral("JPEG Image files | *.jpg"), QStringLiteral("Save Image to File"),
        cancelled, false, runtime::ProgramFolder(), QStringLiteral("*.jpg"));
    if (cancelled)
        return;
    const QImage picture = PreparePictureForOutput();
    QString errorText;
    modBitMapUtils::SavePictureAsJPEG(picture, path, errorText);
    if (!errorText.trimmed().isEmpty())
        ui::MsgBox(errorText, ui::MsgButtons::OkOnly, QStringLiteral("Error Saving File"));
}

void Orvex::sizeMainTitleToText()
{
    m_lblForSizing->setText(m_mainTitleBox->text());
    m_lblForSizing->adjustSize();
    m_mainTitleBox->resize(m_lblForSizing->width() + 5, m_lblForSizing->height() + 5);
}

void Orvex::centerMainTitle()
{
    const QRect picture = m_picture ? m_picture->geometry() : QRect(0, ToolbarBottom(), width(), height() - ToolbarBottom());
    m_mainTitleBox->move(picture.left() + picture.width() / 2 - m_mainTitleBox->width() / 2,
                         picture.top() + int(std::lround(0.05 * picture.width())));
}

} // namespace viewer3d
