#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A fresh folder for one test, removed with the object; it is also made the program
// folder (PLEXA_PROGRAM_FOLDER) for as long as it lives, so nothing a test writes lands
// beside the real program.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Writes bytes into a file of the folder and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QByteArray previousProgramFolder_;
    bool hadProgramFolder_ = false;
};

// The bytes of a file; "<missing>" when it cannot be read, so a comparison names the cause.
QByteArray FileBytes(const QString& path);

}  // namespace testsupport
