#include "platform/draw/painter/TextDocumentPrint.h"

#include "platform/runtime/Progress.h"

#include <QImage>
#include <QPixmap>
#include <QPrinter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QThread>
#include <QUrl>

#include <memory>

namespace draw {

namespace {

// The picture the document shows for name, as the user-interface thread draws it: a window's
// document reads its pictures through the window, which the thread that prints cannot reach, and
// a pixmap is of no use beside that thread.
QVariant PictureOf(const QTextDocument& document, const QString& name)
{
    const QVariant picture = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (picture.userType() == QMetaType::QPixmap)
        return qvariant_cast<QPixmap>(picture).toImage();
    if (picture.userType() == QMetaType::QImage)
        return picture;
    if (picture.userType() == QMetaType::QByteArray) {
        QPixmap pixmap;
        if (pixmap.loadFromData(picture.toByteArray()))
            return pixmap.toImage();
    }
    // A picture that cannot be read shows as the document's sign for it.
    const QPixmap missing(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    return missing.isNull() ? QVariant() : QVariant(missing.toImage());
}

// Every picture of the document, ready for the copy that prints.
void TakePictures(const QTextDocument& document, QTextDocument& copy)
{
    QSet<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (name.isEmpty() || names.contains(name))
                continue;
            names.insert(name);
            // Under the name as the page writes it too: the copy QTextDocument::print makes keeps
            // no base address, and it is through the window that the original found the picture.
            const QVariant picture = PictureOf(document, name);
            if (!picture.isValid())
                continue;
            copy.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            copy.addResource(QTextDocument::ImageResource, copy.baseUrl().resolved(QUrl(name)), picture);
        }
    }
}

} // namespace

void PrintTextDocument(const QTextDocument& document, QPrinter& printer)
{
    // The window repaints the document it shows while the pages are made: the pages are made of a
    // copy, which belongs to no thread until the one that prints takes it.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setBaseUrl(document.baseUrl());
    TakePictures(document, *copy);
    copy->moveToThread(nullptr);
    runtime::RunWhilePulsing([&] {
        // The layout of the pages starts the toolkit's timers, which work only in a thread the
        // toolkit started.
        const std::unique_ptr<QThread> printing(QThread::create([&] {
            copy->moveToThread(QThread::currentThread());
            copy->print(&printer);
            copy.reset();
        }));
        printing->start();
        printing->wait();
    });
}

} // namespace draw
