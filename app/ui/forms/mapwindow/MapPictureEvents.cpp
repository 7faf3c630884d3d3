#include "app/ui/forms/mapwindow/MapPictureEvents.h"

#include "app/graphics/clsPolygons.h"
#include "app/picture/MapWindowHost.h"
#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/mapwindow/frmMap.h"
#include "app/ui/forms/mapwindow/frmPolygons.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/logic/mapwindow/MapInteractionController.h"
#include "app/workspace/ProgramState.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>

#include <cmath>

namespace mapdrop {

QMimeData* ControlDragData(const QString& controlName, const QString& tag)
{
    auto* data = new QMimeData;
    data->setData(kControlMimeType, (controlName + QLatin1Char('\n') + tag).toUtf8());
    return data;
}

bool ReadControlDragData(const QMimeData* data, QString& controlName, QString& tag)
{
    if (!data || !data->hasFormat(kControlMimeType))
        return false;
    const QStringList parts = QString::fromUtf8(data->data(kControlMimeType)).split(QLatin1Char('\n'));
    controlName = parts.value(0);
    tag = parts.value(1);
    return true;
}

} // namespace mapdrop

// The map window and the main window as the polygon operations reach them.
class MapPictureEvents::MapWindows : public uilogic::PolygonWindows {
public:
    explicit MapWindows(frmMap& map) : m_map(map) {}

    void ConfigureSpatialInclusions() override { uilogic::ConfigureSpatialInclusionsOfState(State()); }
    void DisableAll() override
    {
        if (frmTheMainForm* main = frmTheMainForm::Instance())
            main->ControlPanel()->DisableAll();
    }
    void SetFinishedEnabled(bool enabled) override { m_map.cmdFinishedDrawingPolygon()->setEnabled(enabled); }
    void SetFinishedVisible(bool visible) override { m_map.cmdFinishedDrawingPolygon()->setVisible(visible); }
    void DefaultScreenPointer() override
    {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    void ReferenceCircleSize(double& width, double& height) override
    {
        const draw::ImageSurface& picture = m_map.GraphicsPictureBox()->Surface();
        width = graphics::ReferenceCircleWidthIn(picture);
        height = picture.Height() > 0 ? graphics::kReferenceCircleHeightPixels *
                                            std::abs(picture.ScaleHeight() / double(picture.Height()))
                                      : 0;
    }
    void OverlayChanged() override
    {
        if (QWidget* lines = m_map.GraphicsPictureBox()->findChild<QWidget*>(QStringLiteral("Line1")))
            lines->update();
    }
    std::shared_ptr<clsPolygons> CollectionPolygons() override
    {
        frmPolygons* collection = frmPolygons::Loaded();
        return collection ? collection->ThePolygons() : nullptr;
    }
    long SelectedUserSample() const override { return m_map.SelectedUserSample(); }
    void ForgetSelectedUserSample() override { m_map.Interaction().setSelectedUserSample(0); }

private:
    frmMap& m_map;
};

// The main window's calls, whichever main window exists when a call is made.
class MapPictureEvents::CurrentMainWindow : public uilogic::WindowInterface {
public:
    void PressToolbarKey(const QString& key) override { Calls().PressToolbarKey(key); }
    void ApplyRules() override { Calls().ApplyRules(); }
    void Redraw(bool twoDimensionalOnly) override { Calls().Redraw(twoDimensionalOnly); }
    bool MenuIsChecked(const QString& menu) const override { return Calls().MenuIsChecked(menu); }
    void WithdrawAddToReport() override { Calls().WithdrawAddToReport(); }
    void RefreshControlPanel() override { Calls().RefreshControlPanel(); }
    void TurnOffSpaceDefinitionManagerForNewDataQuery() override
    {
        Calls().TurnOffSpaceDefinitionManagerForNewDataQuery();
    }
    void TurnOffSelectToolForNewDataQuery() override { Calls().TurnOffSelectToolForNewDataQuery(); }
    uilogic::QuestionAnswer Ask(const QString& text, uilogic::QuestionButtons buttons) override
    {
        return Calls().Ask(text, buttons);
    }
    void AskForNewDefinitionName() override { Calls().AskForNewDefinitionName(); }
    void UpdateSpaceDefinitionForm() override { Calls().UpdateSpaceDefinitionForm(); }

private:
    static MainWindowCalls Calls() { return MainWindowCalls(frmTheMainForm::Instance()); }
};

MapPictureEvents::MapPictureEvents(frmMap& map)
    : QObject(&map), m_map(map), m_windows(std::make_unique<MapWindows>(map)),
      m_calls(std::make_unique<CurrentMainWindow>())
{
    setObjectName(QStringLiteral("MapPictureEvents"));
    m_editing = std::make_unique<uilogic::PolygonEditing>(map.Overlay(), *m_calls, *m_windows, State());
    draw::PictureBoxWidget* picture = map.GraphicsPictureBox();
    m_picture = picture;
    picture->setAcceptDrops(true);
    picture->setFocusPolicy(Qt::ClickFocus);
    picture->installEventFilter(this);
    QObject::connect(map.cmdFinishedDrawingPolygon(), &QPushButton::clicked, this,
                     [this] { m_editing->cmdFinishedDrawingPolygon_Click(); });
}

MapPictureEvents::~MapPictureEvents() = default;

MapPictureEvents* MapPictureEvents::Of(const frmMap& map)
{
    return map.findChild<MapPictureEvents*>(QStringLiteral("MapPictureEvents"), Qt::FindDirectChildrenOnly);
}

uilogic::PolygonWindows& MapPictureEvents::Windows() { return *m_windows; }

bool MapPictureEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_picture)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        QString name, tag;
        if (mapdrop::ReadControlDragData(drag->mimeData(), name, tag)) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QString name, tag;
        if (!mapdrop::ReadControlDragData(drop->mimeData(), name, tag))
            return false;
        drop->acceptProposedAction();
        if (name == QLatin1String("picPolygon")) {
            bool ok = false;
            const int position = tag.trimmed().toInt(&ok);
            if (ok)
                m_editing->DropCollectionPolygon(position);
        } else if (name == QLatin1String("pbxColorLegend")) {
            m_map.LegendDroppedAt(m_map.GraphicsPictureBox()->Surface().FromDevice(drop->position()));
        }
        return true;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Delete)
            return false;
        m_editing->GraphicsPictureBox_KeyDown(uilogic::kDeleteKey, 0);
        return true;
    }
    default:
        return false;
    }
}
