#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

// "Number Format": the number format of a column of the statistics window, picked from the
// list or typed as any other format.
class frmNumberFormat : public QDialog {
    Q_OBJECT
public:
    explicit frmNumberFormat(QWidget* parent = nullptr);

    // format in; after OK whatever the box then holds, unchecked; Cancel and the close box
    // leave it as it was.
    void ShowNumberFormat(QString& format);
    void UnloadThisForm();

    QComboBox* Combo1() const { return m_combo; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QComboBox* m_combo;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_canceled = true;
    bool m_allowUnload = false;
};
