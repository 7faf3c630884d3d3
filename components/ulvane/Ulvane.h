#pragma once

// Matching of one contaminant to a record of a reference table: the caller names the
// database, the table and its name (and CAS) field positions; ShowMatchupOptions lets the user
// pick a record in a modal dialog; the Replacement properties then give the record chosen,
// its TableIndexer among them. Nothing is thrown: failures are told to the user.

#include <QObject>
#include <QString>

namespace ulvane {

inline constexpr const char* kUlvaneClassId = "Ulvane.Ulvane";

class Ulvane : public QObject {
    Q_OBJECT
public:
    explicit Ulvane(QObject* parent = nullptr);

    bool ThereIsACasNumberColumn() const { return m_thereIsACasNumberColumn; }
    void setThereIsACasNumberColumn(bool value) { m_thereIsACasNumberColumn = value; }
    QString CaptionForMatchupForm() const { return m_caption; }
    void setCaptionForMatchupForm(const QString& value) { m_caption = value; }
    qint32 FieldWhereMatchingCASMayBeFound() const { return m_casField; }
    void setFieldWhereMatchingCASMayBeFound(qint32 value) { m_casField = value; }
    qint32 FieldWhereMatchingNameMayBeFound() const { return m_nameField; }
    void setFieldWhereMatchingNameMayBeFound(qint32 value) { m_nameField = value; }
    bool ReplacementWasSelected() const { return m_selected; }
    void setReplacementWasSelected(bool value) { m_selected = value; }

    void ShowMatchupOptions();

    QString ReplacementName() const { return m_replacementName; }
    void setReplacementName(const QString& value) { m_replacementName = value; }
    qint32 ReplacementIndex() const { return m_replacementIndex; }
    void setReplacementIndex(qint32 value) { m_replacementIndex = value; }
    QString ReplacementCasNumber() const { return m_replacementCas; }
    void setReplacementCasNumber(const QString& value) { m_replacementCas = value; }
    QString ChemicalName() const { return m_chemicalName; }
    void setChemicalName(const QString& value) { m_chemicalName = value; }
    QString CasNumber() const { return m_casNumber; }
    void setCasNumber(const QString& value) { m_casNumber = value; }
    QString SourceRecordSetName() const { return m_table; }
    void setSourceRecordSetName(const QString& value) { m_table = value; }
    QString SourceDatabaseName() const { return m_database; }
    void setSourceDatabaseName(const QString& value) { m_database = value; }

private:
    bool m_thereIsACasNumberColumn = false;
    QString m_caption;
    qint32 m_casField = 0;
    qint32 m_nameField = 0;
    bool m_selected = false;
    QString m_replacementName;
    qint32 m_replacementIndex = 0;
    QString m_replacementCas;
    QString m_chemicalName;
    QString m_casNumber;
    QString m_table;
    QString m_database;
};

// Registers the class under its identifier; the program calls it at start-up.
void RegisterUlvaneClasses();

} // namespace ulvane
