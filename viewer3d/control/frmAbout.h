#pragma once

// The 3-D viewer's about box: the viewer's title and version, and the platform's information.

#include <QDialog>

class QLabel;
class QPushButton;

namespace viewer3d {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // The viewer's title, which the box names.
    static QString ControlTitle();

    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblTitle() const { return m_lblTitle; }
    QLabel* lblVersion() const { return m_lblVersion; }
    QLabel* lblDescription() const { return m_lblDescription; }
    QLabel* lblDisclaimer() const { return m_lblDisclaimer; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdSysInfo() const { return m_cmdSysInfo; }

    // What "&System Info..." shows: the operating system, its kernel, the processor's
    // architecture and the OpenGL driver's vendor, renderer and version.
    static QString SystemInformationText();
    void StartSysInfo();

private:
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLabel* m_lblDisclaimer = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
};

} // namespace viewer3d
