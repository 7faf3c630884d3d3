#include "viewer3d/control/frmAbout.h"

#include "platform/ui/UiServices.h"
#include "viewer3d/control/OrvexToolbarImages.h"

#include "plexa_version.h"

#include <QFrame>
#include <QLabel>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPushButton>
#include <QSysInfo>

#include <GL/gl.h>

namespace viewer3d {

namespace aboutbox {

// One string of the current context's driver, or "" when it gives none.
QString DriverString(QOpenGLFunctions& gl, GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(gl.glGetString(name));
    return text ? QString::fromLatin1(text) : QString();
}

} // namespace aboutbox

QString frmAbout::ControlTitle() { return QStringLiteral("Plexa 3-D Viewer"); }

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmAbout");
    // A fixed frame without minimise or maximise, and no button of its own in the task bar.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(382, 237);
    setWindowTitle(QStringLiteral("About ") + ControlTitle());

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setPixmap(OrvexToolbarImage(6, 40));
    picIcon->setGeometry(16, 16, 40, 40);

    m_lblTitle = new QLabel(ControlTitle(), this);
    m_lblTitle->setObjectName("lblTitle");
    QFont titleFont = m_lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    m_lblTitle->setFont(titleFont);
    m_lblTitle->setGeometry(72, 16, 294, 30);

    m_lblVersion = new QLabel(QStringLiteral("Version %1.%2.%3")
                                  .arg(PLEXA_VERSION_MAJOR)
                                  .arg(PLEXA_VERSION_MINOR)
                                  .arg(PLEXA_VERSION_PATCH),
                              this);
    m_lblVersion->setObjectName("lblVersion");
    m_lblVersion->setGeometry(72, 50, 294, 20);

    m_lblDescription = new QLabel(this);
    m_lblDescription->setObjectName("lblDescription");
    m_lblDescription->setWordWrap(true);
    m_lblDescription->setGeometry(72, 76, 294, 60);

    // An etched line across the box above the buttons: grey with white just below.
    auto* grey = new QFrame(this);
    grey->setObjectName("Line1");
    grey->setGeometry(8, 146, 366, 1);
    grey->setStyleSheet(QStringLiteral("background: #808080"));
    auto* white = new QFrame(this);
    white->setObjectName("Line2");
    white->setGeometry(8, 147, 366, 2);
    white->setStyleSheet(QStringLiteral("background: #ffffff"));

    m_lblDisclaimer = new QLabel(QStringLiteral("Warning"), this);
    m_lblDisclaimer->setObjectName("lblDisclaimer");
    m_lblDisclaimer->setWordWrap(true);
    m_lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDisclaimer->setGeometry(16, 160, 250, 66);

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName("cmdOK");
    m_cmdOK->setGeometry(276, 160, 96, 28);
    m_cmdOK->setDefault(true);
    m_cmdOK->setAutoDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    m_cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    m_cmdSysInfo->setObjectName("cmdSysInfo");
    m_cmdSysInfo->setGeometry(276, 196, 96, 28);
    m_cmdSysInfo->setAutoDefault(false);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    // Escape is the OK button's too (QDialog's reject).
}

QString frmAbout::SystemInformationText()
{
    QStringList lines;
    lines << QStringLiteral("Operating system: ") + QSysInfo::prettyProductName();
    lines << QStringLiteral("Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
    lines << QStringLiteral("Processor architecture: ") + QSysInfo::currentCpuArchitecture();
    QString vendor, renderer, version;
    {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        if (surface.isValid() && context.create() && context.makeCurrent(&surface)) {
            QOpenGLFunctions* gl = context.functions();
            vendor = aboutbox::DriverString(*gl, GL_VENDOR);
            renderer = aboutbox::DriverString(*gl, GL_RENDERER);
            version = aboutbox::DriverString(*gl, GL_VERSION);
            context.doneCurrent();
        }
    }
    const QString none = QStringLiteral("not available");
    lines << QStringLiteral("OpenGL vendor: ") + (vendor.isEmpty() ? none : vendor);
    lines << QStringLiteral("OpenGL renderer: ") + (renderer.isEmpty() ? none : renderer);
    lines << QStringLiteral("OpenGL version: ") + (version.isEmpty() ? none : version);
    return lines.join(QLatin1Char('\n'));
}

void frmAbout::StartSysInfo()
{
    ui::MsgBox(SystemInformationText(), ui::MsgButtons::OkOnly, QStringLiteral("System Information"),
               ui::MsgIcon::Information);
}

} // namespace viewer3d
