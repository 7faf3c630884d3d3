#include "app/ui/forms/frmMap.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmMap::frmMap(QWidget* parent) : QWidget(parent)
{
    setObjectName("frmMap");
    setWindowTitle("Plot");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = new QLabel;
    m_label1->setObjectName("Label1");
    m_label1->hide();
    layout->addWidget(m_label1);
    m_generalMessage = new QLabel;
    m_generalMessage->setObjectName("lblGeneralMessage");
    m_generalMessage->hide();
    layout->addWidget(m_generalMessage);
    m_picture = new QLabel;
    m_picture->setObjectName("GraphicsPictureBox");
    m_picture->setAutoFillBackground(true);
    QPalette white = m_picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_picture->setPalette(white);
    m_picture->setMinimumSize(200, 150);
    layout->addWidget(m_picture, 1);
    m_refresh = new QPushButton("Refresh", m_picture);
    m_refresh->setObjectName("cmdRememberUserDefined");
    m_refresh->hide();
    resize(640, 480);
}

void frmMap::AddJudgementalVertex(const QPoint& position)
{
    // A small circle marks the sample; the marker is a child of the picture so it moves with it.
    auto* marker = new QLabel(m_picture);
    marker->setObjectName("VertexCircle");
    marker->setFixedSize(9, 9);
    marker->setStyleSheet("border: 1px solid black; border-radius: 4px; background: transparent;");
    marker->move(position - QPoint(4, 4));
    marker->show();
    m_vertices.push_back(marker);
}

void frmMap::RemoveAllJudgementalVertices()
{
    for (QWidget* vertex : m_vertices)
        delete vertex;
    m_vertices.clear();
}

void frmMap::closeEvent(QCloseEvent* event)
{
    // Closing the map window only hides it.
    event->ignore();
    if (parentWidget())
        parentWidget()->hide();
    hide();
    emit HiddenByUser();
}
