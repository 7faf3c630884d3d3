#include "app/ui/forms/mapwindow/frmLayerControl.h"

#include "app/graphics/MasterGraphControl.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/dialogs/modCommonFileFunctions.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/workspace/ProgramState.h"
#include "platform/ui/ActionNamed.h"
#include "platform/ui/UiServices.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Twips to pixels at the layouts' 15 twips a pixel.
constexpr int Px(int twips) { return twips / 15; }

QColor ToQColor(draw::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
draw::Color FromQColor(const QColor& c) { return draw::RGB(c.red(), c.green(), c.blue()); }

} // namespace

class frmLayerControl::Host final : public uilogic::LayerControlHost {
public:
    Host(frmMap* map, QAction* showLayers, std::function<void()> redraw)
        : m_map(map), m_showLayers(showLayers), m_redraw(std::move(redraw))
    {
    }

    void Message(const QString& text) override { ui::MsgBox(text); }
    std::optional<QString> ChooseFile(const QString& defaultName, const QString& filter) override
    {
        QString path;
        if (!modCommonFileFunctions::ShowFileDialog(true, defaultName, path, filter))
            return std::nullopt;
        return path;
    }
    void RememberWorkingFolderOf(const QString& path) override { modMiscellaneousCode::RememberWorkingFolderOf(path); }
    std::optional<draw::Color> ChooseColor(draw::Color initial) override
    {
        ui::ColorDialogRequest request;
        request.initial = ToQColor(initial);
        const std::optional<QColor> chosen = ui::CurrentServices().ChooseColor(request);
        if (!chosen)
            return std::nullopt;
        return FromQColor(*chosen);
    }
    void SetBusy(bool busy) override
    {
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    bool HasThreeDView() const override { return m_map != nullptr; }
    void AddToThreeDView(const std::shared_ptr<clsGISDraw>& layer, const QString& key) override
    {
        if (!m_map)
            return;
        viewer3d::clsGISStructurePrints::Layer asViewerLayer = clsGISDraw::AsGISStructurePrint(layer);
        m_map->AddGISLayer(asViewerLayer, key, false);
    }
    void RemoveFromThreeDView(const clsGISDraw& layer) override
    {
        if (m_map)
            m_map->RemoveGISLayerIfThere(&const_cast<clsGISDraw&>(layer).GISStructurePrint());
    }
    void SetShowLayersEnabled(bool enabled) override
    {
        if (m_showLayers)
            m_showLayers->setEnabled(enabled);
    }
    void SetShowLayersChecked(bool checked) override
    {
        if (m_showLayers)
            m_showLayers->setChecked(checked);
    }
    bool GISViewWasZoomed() const override { return m_map && m_map->GISViewWasZoomed(); }
    void Redraw() override
    {
        if (m_redraw)
            m_redraw();
    }
    ~Host() override { SetBusy(false); }

private:
    QPointer<frmMap> m_map;
    QPointer<QAction> m_showLayers;
    std::function<void()> m_redraw;
    bool m_busy = false;
};

frmLayerControl::frmLayerControl(frmMap* map, QAction* showLayers, std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), m_host(std::make_unique<Host>(map, showLayers, std::move(redraw)))
{
    setObjectName(QStringLiteral("frmLayerControl"));
    setWindowTitle(QStringLiteral("LayerControl"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(Px(5280) - 4, Px(2310));

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setFixedHeight(Px(495));
    m_toolbar->setMovable(false);
    QStyle* style = this->style();
    const auto add = [&](const QString& key, QStyle::StandardPixmap icon, const QString& tip) {
        QAction* action = m_toolbar->addAction(style->standardIcon(icon), tip);
        action->setObjectName(key);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, [this, key] { ButtonPressed(key); });
    };
    add(uilogic::kOpenDXFKey, QStyle::SP_DialogOpenButton, QStringLiteral("Open a New Layer"));
    add(uilogic::kCloseLayerKey, QStyle::SP_DialogDiscardButton, QStringLiteral("Close Layer"));
    m_toolbar->addSeparator();
    add(uilogic::kMoveLayerUpKey, QStyle::SP_ArrowUp, QStringLiteral("Move Layer Up"));
    add(uilogic::kMoveLayerDownKey, QStyle::SP_ArrowDown, QStringLiteral("Move Layer Down"));
    m_toolbar->addSeparator();
    add(uilogic::kApplyKey, QStyle::SP_DialogApplyButton, QStringLiteral("Apply"));
    m_toolbar->setGeometry(0, 0, width(), Px(495));

    m_pictureBox = new QWidget(this);
    m_pictureBox->setObjectName(QStringLiteral("LayerPictureBox"));
    m_pictureBox->setGeometry(Px(45), Px(540), Px(5235) - 4, Px(1740) - 2);
    m_pictureBox->setAutoFillBackground(true);
    QPalette white = m_pictureBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_pictureBox->setPalette(white);
    // A small list font, so that the three headings fit above their columns.
    QFont small = m_pictureBox->font();
    small.setPointSizeF(7.5);
    m_pictureBox->setFont(small);
    const auto heading = [&](const QString& text, int x, int y) {
        auto* label = new QLabel(text, m_pictureBox);
        label->adjustSize();
        // This platform's fonts run wider than the layout's: a heading never reaches under the
        // scroll bar.
        label->move(std::min(Px(x), m_pictureBox->width() - Px(225) - label->width() - 1), Px(y));
    };
    heading(QStringLiteral("Layer Name"), 105, 60);
    heading(QStringLiteral("Show Layer"), 3165, 30);
    heading(QStringLiteral("Layer Color"), 4155, 30);
    // The bar stands over the list's right edge; as a child of the list it would take the
    // list's white.
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("VScroll1"));
    m_scroll->setGeometry(m_pictureBox->geometry().right() + 1 - Px(225), m_pictureBox->y(), Px(225),
                          m_pictureBox->height());
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_model->ShiftTheControlBoxes(value);
        ShowTheRows();
    });

    m_model = std::make_unique<uilogic::LayerControlModel>(State(), *m_host);
    m_model->Load();
    ShowTheRows();
}

frmLayerControl::~frmLayerControl() = default;

void frmLayerControl::ShowTheLayerControl()
{
    frmTheMainForm* main = frmTheMainForm::Instance();
    frmMap* map = main ? main->MapWindow() : nullptr;
    QAction* showLayers = main ? main->MenuItem(QStringLiteral("ShowGISMenu")) : nullptr;
    auto redraw = [main, map] {
        if (main && map)
            graphics::MasterGraphControl(map->Host(), map->GraphicsPictureBox()->Surface(), main->StatusBarSink(),
                                         nullptr, false, main->Drawing());
    };
    frmLayerControl window(map, showLayers, redraw, main);
    window.exec();
    if (main)
        main->ControlMenuAndToolBarPropertiesOfMainForm();
}

QAction* frmLayerControl::ToolbarButton(const QString& key) const
{
    return ui::ActionNamed(*m_toolbar, key);
}

QLabel* frmLayerControl::LayerLabel(int i) const
{
    return i >= 1 && i <= int(m_rows.size()) ? m_rows[std::size_t(i - 1)].name : nullptr;
}
QCheckBox* frmLayerControl::LayerCheckBox(int i) const
{
    return i >= 1 && i <= int(m_rows.size()) ? m_rows[std::size_t(i - 1)].show : nullptr;
}
QLabel* frmLayerControl::ColorLabel(int i) const
{
    return i >= 1 && i <= int(m_rows.size()) ? m_rows[std::size_t(i - 1)].swatch : nullptr;
}

void frmLayerControl::MakeRows(int count)
{
    while (int(m_rows.size()) > count) {
        RowControls row = m_rows.back();
        m_rows.pop_back();
        delete row.name;
        delete row.show;
        delete row.swatch;
    }
    while (int(m_rows.size()) < count) {
        const int i = int(m_rows.size()) + 1;
        RowControls row;
        row.name = new QLabel(m_pictureBox);
        row.name->setObjectName(QStringLiteral("LayerLabel(%1)").arg(i));
        row.name->setFixedSize(Px(3195), Px(195) + 1);
        row.name->setAutoFillBackground(true);
        row.name->installEventFilter(this);
        row.show = new QCheckBox(m_pictureBox);
        row.show->setObjectName(QStringLiteral("LayerCheckBox(%1)").arg(i));
        row.show->setFixedSize(Px(195) + 4, Px(240));
        connect(row.show, &QCheckBox::toggled, this, [this, i](bool marked) {
            m_model->ShowBoxClicked(i, marked);
            ShowTheRows();
        });
        row.swatch = new QLabel(m_pictureBox);
        row.swatch->setObjectName(QStringLiteral("ColorLabel(%1)").arg(i));
        row.swatch->setFixedSize(Px(240), Px(210));
        row.swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        row.swatch->setAutoFillBackground(true);
        row.swatch->setCursor(Qt::PointingHandCursor);
        row.swatch->installEventFilter(this);
        m_rows.push_back(row);
    }
}

void frmLayerControl::ShowTheRows()
{
    const uilogic::LayerControlModel& model = *m_model;
    MakeRows(int(model.RowCount()));
    const int rowHeight = Px(240);
    for (int i = 1; i <= int(model.RowCount()); ++i) {
        const uilogic::LayerRow& row = model.Row(i);
        RowControls& controls = m_rows[std::size_t(i - 1)];
        controls.name->setText(row.caption);
        controls.name->setToolTip(State().NumberOfGISLayers >= i ? State().GISLayers(i)->DXFFile() : QString());
        const bool selected = model.SelectedLayer() == i;
        QPalette palette = controls.name->palette();
        palette.setColor(QPalette::Window, selected ? QColor(18, 77, 255) : QColor(Qt::white));
        palette.setColor(QPalette::WindowText, selected ? QColor(Qt::white) : QColor(Qt::black));
        controls.name->setPalette(palette);
        controls.name->setFrameStyle(selected ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        {
            const QSignalBlocker quiet(controls.show);
            controls.show->setChecked(row.shown);
        }
        QPalette swatch = controls.swatch->palette();
        swatch.setColor(QPalette::Window, ToQColor(row.color));
        controls.swatch->setPalette(swatch);
        const std::optional<long> slot = model.RowSlot(i);
        if (!slot) {
            controls.name->hide();
            controls.show->hide();
            controls.swatch->hide();
            continue;
        }
        const int top = int(*slot) * rowHeight;
        controls.name->move(Px(150), top + (Px(240) - controls.name->height()) / 2);
        controls.show->move(Px(3465), top);
        controls.swatch->move(Px(4380), top + 1);
        controls.name->show();
        controls.show->show();
        controls.swatch->show();
    }
    {
        const QSignalBlocker quiet(m_scroll);
        m_scroll->setRange(1, int(std::max(1L, model.ScrollMaximum())));
        m_scroll->setValue(int(model.ScrollValue()));
    }
    m_scroll->raise();
    ToolbarButton(uilogic::kOpenDXFKey)->setEnabled(model.OpenEnabled());
    ToolbarButton(uilogic::kCloseLayerKey)->setEnabled(model.CloseEnabled());
    ToolbarButton(uilogic::kMoveLayerUpKey)->setEnabled(model.MoveUpEnabled());
    ToolbarButton(uilogic::kMoveLayerDownKey)->setEnabled(model.MoveDownEnabled());
    ToolbarButton(uilogic::kApplyKey)->setEnabled(model.ApplyEnabled());
}

void frmLayerControl::ButtonPressed(const QString& key)
{
    m_model->ToolbarButtonClick(key);
    ShowTheRows();
}

bool frmLayerControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 1; i <= int(m_rows.size()); ++i) {
            if (watched == m_rows[std::size_t(i - 1)].name) {
                m_model->SelectLayer(i);
                ShowTheRows();
                return true;
            }
            if (watched == m_rows[std::size_t(i - 1)].swatch) {
                m_model->ChooseLayerColor(i);
                ShowTheRows();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLayerControl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        modMiscellaneousCode::CenterTheForm(this);
    }
}
