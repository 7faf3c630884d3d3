// Draws a picture for each species of the species editor's picture list into the folder
// "ecosupport" of the given folder (the program's): a plain card with the species' name, as the
// editor needs some picture under each of those names. Run by the build under Qt's offscreen
// platform.

#include "ecological/terrestrial/TerrSpeciesEditorLogic.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: plexa_ecosupport_images <program folder>\n";
        return 2;
    }
    const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("ecosupport")));
    if (!QDir().mkpath(folder.path())) {
        QTextStream(stderr) << "cannot create " << folder.path() << "\n";
        return 1;
    }
    for (const auto& [species, file] : ecological::SpeciesPictures()) {
        QImage picture(240, 160, QImage::Format_RGB32);
        picture.fill(QColor(235, 242, 228));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QColor(60, 90, 50));
        painter.drawRect(4, 4, picture.width() - 9, picture.height() - 9);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold));
        painter.drawText(picture.rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         QString::fromLatin1(species));
        painter.end();
        const QString path = folder.filePath(QString::fromLatin1(file));
        if (!picture.save(path, "JPG")) {
            QTextStream(stderr) << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
