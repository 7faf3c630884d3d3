#pragma once

// A picture box: a widget that shows the persistent image it is drawn on through its surface.
// The image follows the widget's size (what was drawn stays where it fits, white elsewhere);
// `Resized` tells the owner to draw again. A picture box can hold child boxes (a map's colour
// legend) placed in its own user units, each with its own scale and image.

#include "platform/draw/painter/ImageSurface.h"

#include <QString>
#include <QWidget>

namespace draw {

class PictureBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureBoxWidget(const QString& name = {}, QWidget* parent = nullptr);
    ~PictureBoxWidget() override;

    // The surface drawn on; its Visible shows and hides the box, its Name is the box's name.
    ImageSurface& Surface();

    // A new child box, hidden until placed by MoveChild and shown through its surface.
    PictureBoxWidget* AddChild(const QString& name);
    // The child box of that name; null when there is none.
    PictureBoxWidget* Child(const QString& name) const;
    // Places this box in its parent box's user units (corners in any order, so a negative
    // height of a y-up scale is fine). A box without a parent box is left where it is.
    void MoveChild(double left, double top, double width, double height);

    QSize sizeHint() const override;

signals:
    // The box has a new size and a fresh image: what is shown wants drawing again.
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class BoxSurface;
    void SyncImageSize();

    std::unique_ptr<BoxSurface> m_surface;
};

} // namespace draw
