#pragma once

#include "app/graphics/modFormatRoundTrip.h"
#include "app/ui/logic/mapwindow/FormatDialogModel.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Scenario": the titles, fonts, number formats and positions of the six objects of a map or
// graph. The format round trip hands it the fields and reads them back; "OK" returns them
// with the page shown read in, "Cancel" and the close box return a cancelled result. The logic
// lives in uilogic::FormatDialogModel.
class frmFormat : public QDialog, public graphics::FormatDialog {
    Q_OBJECT
public:
    explicit frmFormat(QWidget* parent = nullptr);
    ~frmFormat() override;

    // The round trip's dialog: shows `fields`; true (fields replaced) after "OK".
    bool ShowTheFormatForm(graphics::FormatFields& fields) override;
    // The dialog over its own public fields; true after "OK".
    bool ShowTheFormatForm();

    // The public variables.
    graphics::FormatFields& Fields() { return m_model->fields; }
    // While false the dialog refuses to be closed for good: it only hides.
    bool mbAllowUnload = false;
    uilogic::FormatDialogModel& Model() { return *m_model; }

    // The option buttons by object index (1..6).
    QRadioButton* Option1(int index) const { return m_options.at(std::size_t(index - 1)); }
    QComboBox* cmbNumberFormat() const { return m_numberFormat; }
    QLineEdit* TitleTextBox() const { return m_title; }
    QLineEdit* txtXPosition() const { return m_x; }
    QLineEdit* txtYPosition() const { return m_y; }
    QLabel* lblFont() const { return m_font; }
    QPushButton* Command1() const { return m_fontButton; }
    QPushButton* Command2() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Whether the caret of the title box lies inside a "|" keyword.
    bool WithinAnExpression() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTheControls();
    void TakeTheTyping();
    void ChooseFont();

    std::unique_ptr<uilogic::FormatDialogModel> m_model;
    std::array<QRadioButton*, 6> m_options{};
    QComboBox* m_numberFormat = nullptr;
    QLabel* m_numberLabel = nullptr;
    QLineEdit* m_title = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_font = nullptr;
    QPushButton* m_fontButton = nullptr;
    QLineEdit* m_x = nullptr;
    QLabel* m_xLabel = nullptr;
    QLineEdit* m_y = nullptr;
    QLabel* m_yLabel = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_accepted = false;
};
