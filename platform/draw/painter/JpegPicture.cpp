#include "platform/draw/painter/JpegPicture.h"

#include "platform/draw/painter/FramePictureWidget.h"
#include "platform/runtime/WholeWrite.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace draw {

void SavePictureBoxAsJPEG(QWidget* picture, const QString& jpegPath, QString& errorText, bool clientAreaOnly)
{
    errorText.clear();
    if (!picture) {
        errorText = QStringLiteral("There is no picture to save as \"%1\".").arg(QDir::toNativeSeparators(jpegPath));
        return;
    }
    QImage image;
    if (auto* frame = qobject_cast<FramePictureWidget*>(picture))
        image = frame->grabFramebuffer();
    else
        image = picture->grab().toImage();
    SavePictureBoxAsJPEG(image, jpegPath, errorText);
}

void SavePictureBoxAsJPEG(const QImage& picture, const QString& jpegPath, QString& errorText, QString* cause)
{
    errorText.clear();
    const QString shown = QDir::toNativeSeparators(jpegPath);
    const auto fail = [&](const QString& message, const QString& why) {
        errorText = message;
        if (cause)
            *cause = why;
    };
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
        fail(QStringLiteral("The picture to save as \"%1\" is empty.").arg(shown), QStringLiteral("the picture is empty"));
        return;
    }
    QImage image = picture;
    // JPEG has no alpha: a transparent background would come out black.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        flat.setDevicePixelRatio(image.devicePixelRatio());
        {
            QImage onto = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < onto.height(); ++y) {
                const QRgb* from = reinterpret_cast<const QRgb*>(onto.constScanLine(y));
                QRgb* to = reinterpret_cast<QRgb*>(flat.scanLine(y));
                for (int x = 0; x < onto.width(); ++x) {
                    const int a = qAlpha(from[x]);
                    to[x] = qRgb(qRed(from[x]) + (255 - a), qGreen(from[x]) + (255 - a), qBlue(from[x]) + (255 - a));
                }
            }
        }
        image = flat;
    }
    const auto couldNot = [&](const QString& why) {
        fail(QStringLiteral("The picture could not be saved as \"%1\": %2").arg(shown, why), why);
    };
    // Made in memory first and written whole: a write the disk cuts short (a full disk) gives
    // its cause only to the write of the rest, which the picture's writer never makes.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setQuality(95);
        if (!writer.write(image)) {
            couldNot(writer.errorString());
            return;
        }
    }
    // Unbuffered: a save file commits what its buffer could not write as if it were whole.
    QSaveFile file(jpegPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        couldNot(file.errorString());
        return;
    }
    if (!runtime::WriteWhole(file, bytes)) {
        const QString why = file.errorString();
        file.cancelWriting();
        couldNot(why);
        return;
    }
    if (!file.commit())
        couldNot(file.errorString());
}

} // namespace draw
