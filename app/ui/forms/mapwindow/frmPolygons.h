#pragma once

#include "app/ui/logic/mapwindow/PolygonCollectionModel.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QScrollBar;
class clsPolygons;

// The Polygon Collection window: the polygons of a space definition whose levels do not fit
// the picture, three thumbnails a row, to be dragged one at a time onto the map, where each
// becomes the polygon of the level shown. Not modal, always on top; one at a time.
class frmPolygons : public QWidget {
    Q_OBJECT
public:
    class Thumbnail;

    explicit frmPolygons(QWidget* parent = nullptr);
    ~frmPolygons() override;

    // Loads the window (which takes the working polygons into its collection) and shows it.
    static frmPolygons* ShowTheCollection(QWidget* parent);
    // The window while it is loaded; null otherwise.
    static frmPolygons* Loaded();
    // Unloads the window when it is loaded; nothing otherwise.
    static void UnloadTheCollection();

    std::shared_ptr<clsPolygons> ThePolygons() const { return m_model.ThePolygons(); }
    void setThePolygons(std::shared_ptr<clsPolygons> polygons);
    const uilogic::PolygonCollectionModel& Model() const { return m_model; }

    // Thumbnail t (1..9).
    QWidget* picPolygon(int t) const;
    QScrollBar* RowScroll() const { return m_rowScroll; }
    // A thumbnail dropped on thumbnail t (a click is one): its polygon is selected.
    void picPolygon_DragDrop(int t);

private:
    void Form_Load();
    void ShowTheThumbnails();

    uilogic::PolygonCollectionModel m_model;
    QWidget* m_collection = nullptr;
    std::array<Thumbnail*, uilogic::PolygonCollectionModel::kThumbnails + 1> m_thumbnails{};
    QScrollBar* m_rowScroll = nullptr;
};
