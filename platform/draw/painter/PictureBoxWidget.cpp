#include "platform/draw/painter/PictureBoxWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace draw {

// The image surface of a box: visibility and name are the widget's own.
class PictureBoxWidget::BoxSurface : public ImageSurface {
public:
    explicit BoxSurface(PictureBoxWidget& box) : ImageSurface(0, 0), m_box(box)
    {
        setOnChanged([this] { m_box.update(); });
    }

    QString Name() const override { return m_box.objectName(); }
    bool Visible() const override { return !m_box.isHidden(); }
    void setVisible(bool value) override { m_box.setVisible(value); }

private:
    PictureBoxWidget& m_box;
};

PictureBoxWidget::PictureBoxWidget(const QString& name, QWidget* parent)
    : QWidget(parent), m_surface(std::make_unique<BoxSurface>(*this))
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBoxWidget::~PictureBoxWidget() = default;

ImageSurface& PictureBoxWidget::Surface()
{
    // A box resized while hidden hears of it only when shown; its surface is the size it
    // has now.
    SyncImageSize();
    return *m_surface;
}

QSize PictureBoxWidget::sizeHint() const { return {400, 300}; }

void PictureBoxWidget::SyncImageSize()
{
    if (m_surface->Width() != width() || m_surface->Height() != height())
        m_surface->Resize(size());
}

PictureBoxWidget* PictureBoxWidget::AddChild(const QString& name)
{
    auto* child = new PictureBoxWidget(name, this);
    child->hide();
    return child;
}

PictureBoxWidget* PictureBoxWidget::Child(const QString& name) const
{
    return findChild<PictureBoxWidget*>(name, Qt::FindDirectChildrenOnly);
}

void PictureBoxWidget::MoveChild(double left, double top, double width, double height)
{
    auto* box = qobject_cast<PictureBoxWidget*>(parentWidget());
    if (!box)
        return;
    ImageSurface& parent = box->Surface();
    const QRectF rect = QRectF(parent.ToDevice({left, top}), parent.ToDevice({left + width, top + height})).normalized();
    setGeometry(QRect(QPoint(int(std::lround(rect.left())), int(std::lround(rect.top()))),
                      QPoint(int(std::lround(rect.right())) - 1, int(std::lround(rect.bottom())) - 1)));
    SyncImageSize();
}

void PictureBoxWidget::paintEvent(QPaintEvent* event)
{
    SyncImageSize();
    QPainter painter(this);
    const QImage& image = m_surface->Image();
    painter.drawImage(event->rect(), image, event->rect());
}

void PictureBoxWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SyncImageSize();
    if (event->size() != event->oldSize())
        emit Resized();
}

} // namespace draw
