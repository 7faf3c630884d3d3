#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;
class clsMediaData;

// "New Contaminant": asks the name, an optional CAS number and the medium of a contaminant
// to add. Soft data and professional-judgement media are never offered.
class frmAddANewContaminant : public QDialog {
    Q_OBJECT
public:
    explicit frmAddANewContaminant(QWidget* parent = nullptr);

    // In: the medium to preselect; out: the medium chosen (1 to 9).
    long MediaChoicesIndex() const { return m_mediaChoicesIndex; }
    void SetMediaChoicesIndex(long index) { m_mediaChoicesIndex = index; }
    // The code of medium index; setting grows the list to that index.
    QString MediaChoices(long index) const;
    void SetMediaChoices(long index, const QString& code);
    QWidget* FormWhoIsCallingMe() const { return m_caller; }
    void SetFormWhoIsCallingMe(QWidget* caller) { m_caller = caller; }
    bool Canceled() const { return m_canceled; }
    QString CASNumber() const { return m_casNumber; }
    QString ContaminantName() const { return m_name; }

    // Fills the media list and shows the dialog modally.
    void ShowNewContaminantQuestions();
    // The filling alone: boxes emptied, media listed, the preselected one selected.
    void PrepareQuestions();

    QLineEdit* Text1() const { return m_nameBox; }
    QLineEdit* Text2() const { return m_casBox; }
    QComboBox* cmbMediaChoices() const { return m_media; }
    // "OK": accepted only with a name and a medium.
    void Command1_Click();
    // "Cancel".
    void Command2_Click();
    void reject() override { Command2_Click(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static bool Offered(const QString& code) { return code != "PJ" && code != "SOFT"; }

    long m_mediaChoicesIndex = 0;
    QStringList m_mediaChoices; // entry i-1 is medium i
    QPointer<QWidget> m_caller;
    bool m_canceled = false;
    QString m_casNumber;
    QString m_name;
    QLineEdit* m_nameBox;
    QLineEdit* m_casBox;
    QComboBox* m_media;
};

// The answers of the dialog.
struct NewContaminantAnswer {
    bool ok = false;
    long medium = 0;
    QString name;
    QString casNumber;
};

// Shows "New Contaminant" with the media of the media object, its current medium
// preselected, owned by the calling window when given.
NewContaminantAnswer AskForNewContaminant(const clsMediaData& media, QWidget* callingWindow = nullptr);
