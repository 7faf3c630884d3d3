#pragma once

#include "app/ui/logic/mapwindow/DataLevelBarsModel.h"

#include <QDialog>
#include <QRectF>

#include <optional>
#include <utility>

class QLineEdit;
class QPushButton;

// The surface of the "Data Layers" dialog: the three level bars in the 1000 x 1050 user space,
// their markers and labels, the add-level picture and the trash can. Labels are dragged along
// their bar, clicked to type a level, dropped on the trash can to delete it.
class DataLevelBarsView : public QWidget {
    Q_OBJECT
public:
    DataLevelBarsView(uilogic::DataLevelBarsModel& model, QWidget* parent = nullptr);

    // User units and pixels of this surface.
    QPointF ToPixels(double x, double y) const;
    QPointF ToUnits(const QPointF& pixels) const;
    // Where a label is drawn, in pixels; its size follows its text.
    QRectF LabelRect(int b, long element) const;
    QRectF AddLevelPictureRect() const;
    QRectF TrashCanRect() const;
    QLineEdit* ManualLevel() const { return m_manual; }
    // The label under a pixel position.
    std::optional<std::pair<int, long>> LabelAt(const QPointF& pixels) const;
    // The label height in user units from the font (the same for every label).
    void MeasureLabels();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceManualLevel();

    uilogic::DataLevelBarsModel& m_model;
    QLineEdit* m_manual = nullptr;
    std::optional<std::pair<int, long>> m_pressed;
    QPointF m_pressPosition;
    double m_grabOffset = 0;
    bool m_dragging = false;
    QPointF m_pointer{-1, -1};
};

// "Data Layers": the easting, northing and depth levels of the workspace. Its creator sets the
// counts, the levels and the bounds, calls LaunchDataLevelsForm, reads the counts and levels
// back and calls RemoveTheForm. There is no cancel: "OK" and the close box both hand the lists
// back as they stand.
class frmDataLevels : public QDialog {
    Q_OBJECT
public:
    explicit frmDataLevels(QWidget* parent = nullptr);

    double XDirectionMaximum() const { return m_model.Bar(0).Maximum; }
    double XDirectionMinimum() const { return m_model.Bar(0).Minimum; }
    double YDirectionMaximum() const { return m_model.Bar(1).Maximum; }
    double YDirectionMinimum() const { return m_model.Bar(1).Minimum; }
    double ZDirectionMaximum() const { return m_model.Bar(2).Maximum; }
    double ZDirectionMinimum() const { return m_model.Bar(2).Minimum; }
    void setXDirectionMaximum(double v) { m_model.Bar(0).Maximum = v; }
    void setXDirectionMinimum(double v) { m_model.Bar(0).Minimum = v; }
    void setYDirectionMaximum(double v) { m_model.Bar(1).Maximum = v; }
    void setYDirectionMinimum(double v) { m_model.Bar(1).Minimum = v; }
    void setZDirectionMaximum(double v) { m_model.Bar(2).Maximum = v; }
    void setZDirectionMinimum(double v) { m_model.Bar(2).Minimum = v; }
    long NumberOfXLevels() const { return m_model.NumberOfLevels(0); }
    long NumberOfYLevels() const { return m_model.NumberOfLevels(1); }
    long NumberOfZLevels() const { return m_model.NumberOfLevels(2); }
    void setNumberOfXLevels(long n) { m_model.SetNumberOfLevels(0, n); }
    void setNumberOfYLevels(long n) { m_model.SetNumberOfLevels(1, n); }
    void setNumberOfZLevels(long n) { m_model.SetNumberOfLevels(2, n); }
    // Levels from 1; writing beyond the end grows the list first.
    double XDataLevels(long alIndex) const { return m_model.Level(0, alIndex); }
    double YDataLevels(long alIndex) const { return m_model.Level(1, alIndex); }
    double ZDataLevels(long alIndex) const { return m_model.Level(2, alIndex); }
    void setXDataLevels(long alIndex, double v) { m_model.SetLevel(0, alIndex, v); }
    void setYDataLevels(long alIndex, double v) { m_model.SetLevel(1, alIndex, v); }
    void setZDataLevels(long alIndex, double v) { m_model.SetLevel(2, alIndex, v); }

    // Lays the bars out from the properties and shows the dialog modally; returns when it hides.
    void LaunchDataLevelsForm();
    // Closes the dialog for good.
    void RemoveTheForm();

    uilogic::DataLevelBarsModel& Model() { return m_model; }
    DataLevelBarsView* Surface() const { return m_view; }
    QPushButton* Command1() const { return m_ok; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    uilogic::DataLevelBarsModel m_model;
    DataLevelBarsView* m_view = nullptr;
    QPushButton* m_ok = nullptr;
    bool RemovingTheForm = false;
};
