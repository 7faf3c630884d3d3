#include "ecological/forms/frmHistogramChart.h"

#include "ecological/data/modScreeningArithmetic.h"
#include "ecological/forms/modFormUtilities.h"
#include "platform/draw/painter/ImageSurface.h"
#include "platform/draw/painter/PictureBoxWidget.h"
#include "platform/ui/EditableGrid.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QImageWriter>
#include <QResizeEvent>
#include <QToolBar>

#include <algorithm>

namespace ecological {

namespace {

constexpr int kToolbarHeight = 28;
// The picture a file or the clipboard gets when the window has no size yet.
constexpr QSize kDefaultPictureSize(640, 440);

}  // namespace

frmHistogramChart::frmHistogramChart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHistogramChart"));
    setWindowTitle(QStringLiteral("HistogramChart"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    resize(9660 / 15, 7155 / 15);

    m_grid = new ui::EditableGrid(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->hide();

    modGridOutput::ResultGridOutput output;
    output.grid = m_grid;
    output.reports = &m_reports;
    output.ownActions.insert(QStringLiteral("CopyToFloppyTool"), [this] { SavePicture(); });
    output.ownActions.insert(QStringLiteral("copy"), [this] { CopyPicture(); });
    output.ownActions.insert(QStringLiteral("AddToReport"), [this] { AddToReport(); });
    m_toolbar = modGridOutput::MakeResultToolbar(this, output);
    m_toolbar->setFixedHeight(kToolbarHeight);
    // The scale box sits on the toolbar's strip, right of its buttons, so it never folds away
    // into the toolbar's overflow menu.
    m_scale = new QComboBox(this);
    m_scale->setObjectName(QStringLiteral("cmbScale"));
    m_scale->setToolTip(QStringLiteral("Scale of the value axis"));
    connect(m_scale, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });

    m_picture = new draw::PictureBoxWidget(QStringLiteral("MSChart1"), this);
    m_picture->setObjectName(QStringLiteral("MSChart1"));
    connect(m_picture, &draw::PictureBoxWidget::Resized, this, [this] { Redraw(); });
    PlaceControls();
}

frmHistogramChart::~frmHistogramChart() = default;

void frmHistogramChart::setWaterType(qint32 waterType)
{
    m_waterType = modScreeningArithmetic::ValidateWaterType(waterType);
}

void frmHistogramChart::setHardness(double hardness)
{
    m_hardness = modScreeningArithmetic::ValidateHardness(hardness);
}

void frmHistogramChart::setpH(double pH)
{
    m_pH = modScreeningArithmetic::ValidatePH(pH);
}

void frmHistogramChart::setOrganicCarbonSediment(double fraction)
{
    m_organicCarbon = modScreeningArithmetic::ValidateOrganicCarbon(fraction);
}

QAction* frmHistogramChart::ToolbarButton(const QString& key) const
{
    for (QAction* action : m_toolbar->actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

void frmHistogramChart::LoadFlexGrid(long rowCount)
{
    runtime::GridContents contents;
    modHistogramChart::FillValuesTable(m_names, m_values, rowCount, modGridOutput::GridTextMeasure(*m_grid),
                                       contents);
    ui::LoadGridContents(*m_grid, contents);
}

void frmHistogramChart::SetupHistogram()
{
    const QString refusal = modHistogramChart::SetupRefusal(m_names, m_values);
    if (!refusal.isEmpty()) {
        ui::MsgBox(refusal);
        return;
    }
    const long n = m_values.UBound();
    m_chart = modHistogramChart::MakeChart(
        m_names, m_values, m_title, m_axisText,
        modHistogramChart::Footnote(m_mediaType, m_waterType, m_hardness, m_pH, m_organicCarbon));
    {
        const QSignalBlocker blocker(m_scale);
        m_scale->clear();
        m_scale->addItems(modHistogramChart::ScaleNames());
        m_scale->setCurrentIndex(int(modHistogramChart::Scale::Linear));
    }
    m_setUp = true;
    LoadFlexGrid(n);
    Redraw();
    CenterFormOnScreen(this);
    exec();
}

modHistogramChart::Scale frmHistogramChart::CurrentScale() const
{
    const int index = m_scale->currentIndex();
    return index < 0 ? modHistogramChart::Scale::Linear : modHistogramChart::Scale(index);
}

QImage frmHistogramChart::ChartPicture(QSize size) const
{
    draw::ImageSurface surface(size.width(), size.height());
    modHistogramChart::DrawHistogram(surface, m_chart, CurrentScale());
    return surface.Image().copy();
}

void frmHistogramChart::Redraw()
{
    if (!m_setUp)
        return;
    modHistogramChart::DrawHistogram(m_picture->Surface(), m_chart, CurrentScale());
    m_picture->update();
}

bool frmHistogramChart::SaveHistogramPictureToFile(const QString& path)
{
    const QSize size = m_picture->width() > 1 && m_picture->height() > 1 ? m_picture->size() : kDefaultPictureSize;
    const QImage picture = ChartPicture(size);
    QApplication::clipboard()->setImage(picture);
    QImageWriter writer(path, "bmp");
    if (!writer.write(picture)) {
        ui::MsgBox(QStringLiteral("The chart could not be saved as \"") + QFileInfo(path).fileName() +
                   QStringLiteral("\": ") + writer.errorString() + QStringLiteral("."));
        return false;
    }
    return true;
}

void frmHistogramChart::SavePicture()
{
    const QString path = modGridOutput::AskForOutputFileName(QStringLiteral("histogram.bmp"), QStringLiteral("bmp"));
    if (!path.isEmpty())
        SaveHistogramPictureToFile(path);
}

void frmHistogramChart::CopyPicture()
{
    const QSize size = m_picture->width() > 1 && m_picture->height() > 1 ? m_picture->size() : kDefaultPictureSize;
    QApplication::clipboard()->setImage(ChartPicture(size));
}

void frmHistogramChart::AddToReport()
{
    modGridOutput::ResultGridOutput output;
    output.grid = m_grid;
    output.reports = &m_reports;
    output.reportTitle = m_title + QStringLiteral(" Values");
    output.noReportMessage = QStringLiteral("No report is open.");
    modGridOutput::AddGridToReport(output, this);
}

void frmHistogramChart::PlaceControls()
{
    const int buttons = m_toolbar->sizeHint().width();
    const int scaleWidth = 140;
    m_toolbar->setGeometry(0, 0, std::max(0, std::min(buttons, width() - scaleWidth - 8)), kToolbarHeight);
    m_scale->setGeometry(m_toolbar->width() + 6, 2, scaleWidth, kToolbarHeight - 4);
    const int height = this->height() - kToolbarHeight;
    if (height > 0)
        m_picture->setGeometry(0, kToolbarHeight, width(), height);
}

void frmHistogramChart::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!isMinimized())
        PlaceControls();
}

}  // namespace ecological
