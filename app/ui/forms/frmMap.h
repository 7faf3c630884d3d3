#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

// The map window (caption "Plot" when it loads; a workspace reset clears it and a 3-D
// picture puts its title there): the picture the maps are drawn on. Start-up and the file commands need its showing and hiding, the reset of its
// controls and the removal of user-placed sample points; drawing joins with its own issue.
class frmMap : public QWidget {
    Q_OBJECT
public:
    explicit frmMap(QWidget* parent = nullptr);

    QLabel* GraphicsPictureBox() const { return m_picture; }
    QPushButton* cmdRememberUserDefined() const { return m_refresh; }
    QLabel* Label1() const { return m_label1; }
    QLabel* lblGeneralMessage() const { return m_generalMessage; }

    // Removes every user-placed sample point and its circle from the picture.
    void RemoveAllJudgementalVertices();
    // Places a user-defined sample marker at a picture position (picture pixels).
    void AddJudgementalVertex(const QPoint& position);
    int NumberOfJudgementalVertices() const { return int(m_vertices.size()); }

signals:
    // The user closed the window with its close box: it was hidden.
    void HiddenByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_picture;
    QPushButton* m_refresh;
    QLabel* m_label1;
    QLabel* m_generalMessage;
    std::vector<QWidget*> m_vertices;
};
