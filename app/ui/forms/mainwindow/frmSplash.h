#pragma once

#include <QWidget>

class QLabel;

// The start-up window, shown while the program starts. Loading it sets the program's
// version text (State().ProgramVersionText).
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    QLabel* StartupPicture() const { return m_picture; }

    // "Version " + major.minor.revision, each a plain decimal number.
    static QString VersionText(int major, int minor, int revision);
    // The text of this build's version.
    static QString ProgramVersionText();

private:
    QLabel* m_picture;
};
