#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QListWidget;

// "Contaminant Selection": during a workspace conversion, which contaminants to keep for
// good. The caller sets NumberOfContaminants and the three per-contaminant members, shows
// the dialog modally, reads Canceled and ContaminantIsRetained, and calls UnloadTheForm.
class frmChemicalSelectionForm : public QDialog {
    Q_OBJECT
public:
    explicit frmChemicalSelectionForm(QWidget* parent = nullptr);

    bool Canceled() const { return m_canceled; }
    long NumberOfContaminants() const { return long(m_names.size()); }
    // Resizes the lists to 1..n keeping what was set; new contaminants are not kept.
    void SetNumberOfContaminants(long n);
    QString ContaminantNames(long i) const { return m_names.at(std::size_t(i - 1)); }
    void SetContaminantNames(long i, const QString& name) { m_names.at(std::size_t(i - 1)) = name; }
    QString MediaNames(long i) const { return m_media.at(std::size_t(i - 1)); }
    void SetMediaNames(long i, const QString& media) { m_media.at(std::size_t(i - 1)) = media; }
    bool ContaminantIsRetained(long i) const { return m_retained.at(std::size_t(i - 1)); }
    void SetContaminantIsRetained(long i, bool keep) { m_retained.at(std::size_t(i - 1)) = keep; }

    // Refills both lists, in contaminant order: name immediately followed by media text.
    void UpdateTheListBoxes();
    QListWidget* List1(int index) const { return index == 0 ? m_keep : m_remove; }
    // 0 ">>" moves the selected kept ones to Remove, 1 "<<" back.
    void Command2_Click(int index);
    // 0 "Next >>", 1 "Cancel".
    void Command5_Click(int index);
    // Asks whether to end the conversion; true when the user confirmed.
    bool QuitConversion();
    void UnloadTheForm();
    void reject() override { QuitConversion(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::vector<QString> m_names;
    std::vector<QString> m_media;
    std::vector<bool> m_retained;
    bool m_canceled = false;
    bool m_askOnClose = true;
    QListWidget* m_keep;
    QListWidget* m_remove;
};
