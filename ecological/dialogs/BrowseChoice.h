#pragma once

// The choice of a medium and analytes from a benchmark database the user picked, without its
// window: "Browse Tables" (several analytes), "Browse Histograms" (one) and "Browse Benchmark
// Datasets" (several, no biota). Choosing a medium lists the "Analyte" values of the medium's
// benchmark table, sorted, the first selected. The choice keeps medium, list and selection
// between showings, so a browse loop shows it again as the user left it.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ecological {

enum class BrowseKind { Tables, Histograms, BenchmarkTables };

class BrowseChoice {
public:
    // mediaType: the medium to open on (1, 2, 4, 5; any other code, and biota where it is not
    // offered, opens on surface water). The list is filled when the choice is first shown.
    BrowseChoice(BrowseKind kind, dao::Database& database, qint32 mediaType);

    BrowseKind Kind() const { return kind_; }
    QString Caption() const;
    QString Description() const;
    // Several analytes may be selected (not in "Browse Histograms").
    bool MultipleSelection() const { return kind_ != BrowseKind::Histograms; }
    // The media offered, in the order of their buttons: surface water, sediment, soil, biota.
    QList<qint32> MediaOffered() const;
    static QString MediumCaption(qint32 mediaType);

    // The first showing: the medium asked for, its list filled. Later calls do nothing.
    void Load();
    bool Loaded() const { return loaded_; }

    // A medium's button: its analytes listed, the first selected, MediaType set to it. A table
    // that cannot be read or holds no analyte is said once, naming it; the list is then empty.
    void SelectMedium(qint32 mediaType);
    qint32 MediaType() const { return mediaType_; }

    const QStringList& Analytes() const { return analytes_; }
    bool IsSelected(int index) const;
    void SetSelected(int index, bool selected);
    // One entry alone selected (a click without Ctrl).
    void SelectOnly(int index);
    QList<int> SelectedIndexes() const;
    // OK needs an analyte to choose from.
    bool OkEnabled() const { return !analytes_.isEmpty(); }

    // OK: the selected analytes in list order at positions 1 to k (position 0 empty), not
    // cancelled. Cancel and the close box: cancelled.
    void Ok();
    void Cancel() { browseCanceled_ = true; }
    bool BrowseCanceled() const { return browseCanceled_; }
    const runtime::Array1<QString>& SelectedAnalytes() const { return selectedAnalytes_; }

private:
    BrowseKind kind_;
    dao::Database& database_;
    qint32 mediaType_;
    bool loaded_ = false;
    QStringList analytes_;
    QList<bool> selected_;
    bool browseCanceled_ = false;
    runtime::Array1<QString> selectedAnalytes_;
};

}  // namespace ecological
