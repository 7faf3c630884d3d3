#include "app/ui/forms/mapwindow/frmDataLevels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace {

using Model = uilogic::DataLevelBarsModel;

// Twips to pixels at the layouts' 15 twips a pixel.
constexpr double Px(double twips) { return twips / 15.0; }

const char* const kBarTitles[3] = {"Easting", "Northing", "Depth"};

} // namespace

DataLevelBarsView::DataLevelBarsView(uilogic::DataLevelBarsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("DataLevelBarsView"));
    setMouseTracking(true);
    m_manual = new QLineEdit(this);
    m_manual->setObjectName(QStringLiteral("ManualLevel"));
    m_manual->hide();
    connect(m_manual, &QLineEdit::returnPressed, this, [this] {
        if (m_model.ManualLevelEntered(m_manual->text()))
            m_manual->hide();
        update();
    });
}

QPointF DataLevelBarsView::ToPixels(double x, double y) const
{
    return {x * width() / Model::kScaleWidth, y * height() / Model::kScaleHeight};
}

QPointF DataLevelBarsView::ToUnits(const QPointF& pixels) const
{
    return {pixels.x() * Model::kScaleWidth / std::max(1, width()),
            pixels.y() * Model::kScaleHeight / std::max(1, height())};
}

void DataLevelBarsView::MeasureLabels()
{
    const double pixels = fontMetrics().height() + 2;
    m_model.SetLabelHeight(pixels * Model::kScaleHeight / std::max(1, height()));
}

QRectF DataLevelBarsView::LabelRect(int b, long element) const
{
    const QString& text = m_model.Bar(b).texts.at(std::size_t(element));
    const QPointF topLeft = ToPixels(Model::kBarLefts[std::size_t(b)] + Model::kMarkerLength, m_model.LabelTop(b, element));
    return {topLeft, QSizeF(fontMetrics().horizontalAdvance(text) + 6, fontMetrics().height() + 2)};
}

QRectF DataLevelBarsView::AddLevelPictureRect() const { return {Px(4755), Px(4260), Px(435), Px(405)}; }
QRectF DataLevelBarsView::TrashCanRect() const { return {Px(5265), Px(4230), Px(435), Px(360)}; }

std::optional<std::pair<int, long>> DataLevelBarsView::LabelAt(const QPointF& pixels) const
{
    // The later labels lie in front, as they were created later.
    for (int b = 2; b >= 0; --b)
        for (long e = long(m_model.Bar(b).texts.size()) - 1; e >= 0; --e)
            if (LabelRect(b, e).contains(pixels))
                return std::make_pair(b, e);
    return std::nullopt;
}

void DataLevelBarsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MeasureLabels();
    PlaceManualLevel();
}

void DataLevelBarsView::PlaceManualLevel()
{
    if (!m_model.ManualLevelOpen()) {
        m_manual->hide();
        return;
    }
    m_manual->setGeometry(LabelRect(m_model.ManualLevelBar(), m_model.ManualLevelElement()).toRect());
}

void DataLevelBarsView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(9.75);
    for (int b = 0; b < 3; ++b) {
        const double left = Model::kBarLefts[std::size_t(b)];
        const QPointF top = ToPixels(left, Model::kBarTop);
        const QPointF bottom = ToPixels(left, Model::kBarBottom);
        p.fillRect(QRectF(top, QPointF(top.x() + Px(195), bottom.y())), QColor(0, 0, 255));
        p.setFont(titleFont);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QRectF(ToPixels(left, 0), QSizeF(120, ToPixels(0, Model::kBarTop).y())),
                   Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(kBarTitles[b]));
        p.setFont(font());
        const uilogic::LevelBar& bar = m_model.Bar(b);
        for (std::size_t e = 0; e < bar.markers.size(); ++e) {
            const QPointF start = ToPixels(left, bar.markers[e]);
            const QPointF end = ToPixels(left + Model::kMarkerLength, bar.markers[e]);
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(start, end);
            const QRectF label = LabelRect(b, long(e));
            p.fillRect(label, QColor(0xC0, 0xC0, 0xC0));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(label, Qt::AlignCenter, bar.texts[e]);
        }
    }

    // The add-level picture: six left-pointing triangles on grey, in a border.
    const QRectF add = AddLevelPictureRect();
    p.fillRect(add, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(Qt::black);
    p.drawRect(add.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::black);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const double x = add.left() + 4 + column * (add.width() - 8) / 3;
            const double y = add.top() + 5 + row * (add.height() - 8) / 2;
            const double w = (add.width() - 8) / 3 - 2;
            const double h = (add.height() - 10) / 2 - 2;
            const QPointF triangle[3] = {{x, y + h / 2}, {x + w, y}, {x + w, y + h}};
            p.drawPolygon(triangle, 3);
        }
    // The trash can: a wastebasket.
    const QRectF trash = TrashCanRect();
    QPainterPath basket;
    basket.moveTo(trash.left() + 5, trash.top() + 5);
    basket.lineTo(trash.right() - 5, trash.top() + 5);
    basket.lineTo(trash.right() - 8, trash.bottom() - 1);
    basket.lineTo(trash.left() + 8, trash.bottom() - 1);
    basket.closeSubpath();
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawPath(basket);
    p.drawLine(QPointF(trash.left() + 3, trash.top() + 4), QPointF(trash.right() - 3, trash.top() + 4));
    for (int k = 1; k <= 3; ++k) {
        const double x = trash.left() + 5 + k * (trash.width() - 10) / 4;
        p.drawLine(QPointF(x, trash.top() + 8), QPointF(x, trash.bottom() - 4));
    }

    // While adding, a tick follows the pointer, 20 units right of and below it.
    if (m_model.AddingALevel() && rect().contains(m_pointer.toPoint())) {
        const QPointF offset = ToPixels(20, 20);
        const QPointF at = m_pointer + offset;
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(at + QPointF(0, 4), at + QPointF(3, 8));
        p.drawLine(at + QPointF(3, 8), at + QPointF(9, 0));
    }
}

void DataLevelBarsView::mousePressEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    m_pointer = position;
    if (AddLevelPictureRect().contains(position)) {
        m_model.StartAddingALevel();
        update();
        return;
    }
    if (m_model.AddingALevel()) {
        const QPointF units = ToUnits(position);
        m_model.SurfacePressed(units.x(), units.y());
        PlaceManualLevel();
        update();
        return;
    }
    m_pressed = LabelAt(position);
    m_dragging = false;
    if (m_pressed) {
        m_pressPosition = position;
        m_grabOffset = position.y() - LabelRect(m_pressed->first, m_pressed->second).top();
    }
}

void DataLevelBarsView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    m_pointer = position;
    if (m_pressed && !m_dragging &&
        (position - m_pressPosition).manhattanLength() >= QApplication::startDragDistance())
        m_dragging = true;
    if (m_dragging) {
        const double top = ToUnits(QPointF(0, position.y() - m_grabOffset)).y();
        m_model.DragLabel(m_pressed->first, m_pressed->second, top);
    }
    update();
}

void DataLevelBarsView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF position = event->position();
    if (m_pressed) {
        const auto [b, e] = *m_pressed;
        if (m_dragging) {
            if (TrashCanRect().contains(position))
                m_model.DropOnTrash(b, e);
        } else if (m_model.OpenManualLevel(b, e)) {
            m_manual->setText(m_model.Bar(b).texts.at(std::size_t(e)));
            PlaceManualLevel();
            m_manual->show();
            m_manual->raise();
            m_manual->setFocus();
        }
    }
    m_pressed.reset();
    m_dragging = false;
    PlaceManualLevel();
    update();
}

frmDataLevels::frmDataLevels(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDataLevels"));
    setWindowTitle(QStringLiteral("Data Layers"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(int(Px(5955)), int(Px(4710)));
    m_view = new DataLevelBarsView(m_model, this);
    m_view->setGeometry(rect());
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(int(Px(2280)), int(Px(4305)), int(Px(1200)), int(Px(300)));
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::hide);
}

void frmDataLevels::LaunchDataLevelsForm()
{
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() / 3, area.top() + area.height() / 3);
    }
    m_view->MeasureLabels();
    m_model.ArrangeLevelBars();
    m_view->update();
    exec();
    // An entry still open in the text box is not applied.
    m_model.CloseManualLevel();
    m_view->ManualLevel()->hide();
}

void frmDataLevels::RemoveTheForm()
{
    RemovingTheForm = true;
    close();
}

void frmDataLevels::closeEvent(QCloseEvent* event)
{
    if (!RemovingTheForm) {
        event->ignore();
        hide();
        return;
    }
    QDialog::closeEvent(event);
}
