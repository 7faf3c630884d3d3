// Draws the equation pictures the pathway classes name into the given folder (the program's
// folder): "RiskModels/<name>.jpg" and the pictures that lie directly in the folder. Run by the
// build under Qt's offscreen platform.

#include "humanhealth/pathways/modEquationImages.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>

namespace {

QImage DrawEquation(const humanhealth::EquationImage& image)
{
    QFont captionFont(QStringLiteral("DejaVu Sans"), 13, QFont::Bold);
    QFont equationFont(QStringLiteral("DejaVu Sans Mono"), 11);
    const QFontMetrics captionMetrics(captionFont);
    const QFontMetrics equationMetrics(equationFont);
    const int margin = 16;
    const int gap = 10;

    int width = captionMetrics.horizontalAdvance(image.caption);
    for (const QString& line : image.lines)
        width = std::max(width, equationMetrics.horizontalAdvance(line));
    width += 2 * margin;
    const int height = 2 * margin + captionMetrics.height() + gap + int(image.lines.size()) * equationMetrics.lineSpacing();

    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    painter.setFont(captionFont);
    int y = margin + captionMetrics.ascent();
    painter.drawText(margin, y, image.caption);
    y += captionMetrics.descent() + gap;
    painter.setFont(equationFont);
    for (const QString& line : image.lines) {
        y += equationMetrics.ascent();
        painter.drawText(margin, y, line);
        y += equationMetrics.lineSpacing() - equationMetrics.ascent();
    }
    painter.end();
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: " << QFileInfo(arguments.value(0)).fileName() << " <program folder>\n";
        return 2;
    }
    const QDir folder(arguments.at(1));
    for (const humanhealth::EquationImage& image : humanhealth::AllEquationImages()) {
        const QString path = folder.filePath(image.fileName);
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            err << "cannot make the folder of " << path << "\n";
            return 1;
        }
        if (!DrawEquation(image).save(path, "JPEG", 92)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
