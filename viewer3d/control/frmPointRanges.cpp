#include "viewer3d/control/frmPointRanges.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace viewer3d {

frmPointRanges::frmPointRanges(QWidget* parent) : QFrame(parent)
{
    setObjectName("frmPointRanges");
    setFrameShape(QFrame::NoFrame);
    resize(243, 103);
    // The choices and their captions in a serif face a little smaller than the window's.
    QFont captions(QStringLiteral("Times New Roman"));
    captions.setPointSizeF(8.25);

    m_update = new QPushButton(QStringLiteral("Update Plot"), this);
    m_update->setObjectName("cmdUpdatePlot");
    m_update->setAutoDefault(false);
    m_update->setGeometry(112, 6, 105, 17);
    m_update->setToolTip(QStringLiteral("Update the image based on the specified point range options"));

    const struct {
        int index;
        const char* caption;
        QRect place;
    } options[] = {
        {3, "Show all points", {8, 4, 93, 23}},
        {0, "Value at least", {8, 26, 85, 23}},
        {1, "Value at most", {8, 48, 85, 23}},
        {2, "Value between", {8, 70, 85, 23}},
    };
    for (const auto& option : options) {
        auto* button = new QRadioButton(QString::fromLatin1(option.caption), this);
        button->setObjectName(QStringLiteral("optPointRange_%1").arg(option.index));
        button->setFont(captions);
        button->setGeometry(option.place);
        m_options[size_t(option.index)] = button;
    }
    const auto box = [this](const char* name, QRect place) {
        auto* text = new QLineEdit(this);
        text->setObjectName(QString::fromLatin1(name));
        text->setGeometry(place);
        return text;
    };
    m_atLeast = box("txtPointRange_AtLeast", {94, 26, 55, 21});
    m_sync = new QCheckBox(QStringLiteral("Sync w/Isolevel"), this);
    m_sync->setObjectName("chkPointRange_SyncWithLevel");
    m_sync->setFont(captions);
    m_sync->setGeometry(152, 26, 91, 23);
    m_sync->setToolTip(
        QStringLiteral("Synchronize the lower bound with the isosurface level specified for the surface"));
    m_atMost = box("txtPointRange_AtMost", {94, 50, 55, 21});
    m_between[0] = box("txtPointRange_Between_0", {94, 72, 55, 21});
    m_and = new QLabel(QStringLiteral("and"), this);
    m_and->setObjectName("Label1");
    m_and->setFont(captions);
    m_and->setGeometry(154, 74, 19, 17);
    m_between[1] = box("txtPointRange_Between_1", {180, 72, 53, 21});
}

} // namespace viewer3d
