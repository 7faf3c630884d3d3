#include "app/ui/forms/mainwindow/frmSplash.h"

#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"

#include "plexa_version.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap StartupImage(const QString& versionText)
{
    QPixmap image(480, 280);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 480, 0);
    band.setColorAt(0, QColor(20, 60, 120));
    band.setColorAt(1, QColor(30, 140, 90));
    painter.fillRect(QRect(0, 190, 480, 8), band);
    QFont title("DejaVu Sans", 44, QFont::Bold);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 50, 480, 90), Qt::AlignCenter, "Plexa");
    QFont small("DejaVu Sans", 11);
    painter.setFont(small);
    painter.setPen(QColor(200, 200, 200));
    painter.drawText(QRect(0, 140, 480, 30), Qt::AlignCenter, "Contaminated-site decision support");
    painter.drawText(QRect(0, 220, 480, 30), Qt::AlignCenter, versionText);
    return image;
}

} // namespace

QString frmSplash::VersionText(int major, int minor, int revision)
{
    return QString("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString frmSplash::ProgramVersionText()
{
    return VersionText(PLEXA_VERSION_MAJOR, PLEXA_VERSION_MINOR, PLEXA_VERSION_PATCH);
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmSplash");
    State().ProgramVersionText = ProgramVersionText();
    m_picture = new QLabel(this);
    m_picture->setObjectName("StartupPicture");
    m_picture->setStyleSheet("background: black;");
    m_picture->setPixmap(StartupImage(State().ProgramVersionText));
    m_picture->adjustSize();
    // Centred with the picture's size; the picture sits at the window's origin.
    resize(m_picture->size());
    m_picture->move(0, 0);
    modMiscellaneousCode::CenterTheForm(this);
}
