#pragma once

// The choice dialogs of the ecological retrievals without their windows: the choice of one
// benchmark (or TRV) source or a prioritised list of them, the dialog that builds and saves
// that list, and the choice of receptor species, sex/age class and exposure pathways. Each
// class holds what its window shows and does what its buttons do; EcoChoiceDialogs shows it,
// on screen in the program and from a script in tests.

#include "platform/dao/Database.h"
#include "platform/runtime/Array1.h"

#include <QString>
#include <QStringList>

#include <array>

namespace ecological {

// Benchmark types and TRV types are chosen by the same dialogs over different columns of
// "Ecological Benchmark Hierarchies".
enum class SourceKind { Benchmark, TRV };

// The column of the types a medium offers ("Soil Choices", "Soil TRV Choices", ...); empty for
// a code that names no medium.
QString OfferedTypesColumn(SourceKind kind, qint32 mediaType);
// The column of a medium's saved order ("Surface Water", "Soil", "Sediment", "Biota"), which
// the benchmark and the TRV ordering dialogs share; empty for a code that names no medium.
QString SavedOrderColumn(qint32 mediaType);

class EcoChoiceDialogs;
class BrowseChoice;

// Builds the ordered list of types ("Establish Benchmark Hierarchy", "Establish TRV
// Hierarchy"). The left list is kept sorted, the right one in the user's order; each holds at
// most one selected entry (-1 for none).
class OrderChoice {
public:
    // offered: the types the medium offers; saved: the medium's saved order. Only offered types
    // enter the right list (the saved column may hold the other dialog's order); the left list
    // is the offered types not in it.
    OrderChoice(SourceKind kind, dao::Database& database, qint32 mediaType, const QStringList& offered,
                const QStringList& saved);

    SourceKind Kind() const { return kind_; }
    const QStringList& SourceList() const { return source_; }
    const QStringList& OrderedList() const { return ordered_; }
    int SourceSelection() const { return sourceSelection_; }
    int OrderedSelection() const { return orderedSelection_; }
    void SelectSource(int index);
    void SelectOrdered(int index);

    void MoveRight();  // ">>": the selected left entry to the end of the right list
    void MoveLeft();   // "<<": the selected right entry back to its sorted place on the left
    void MoveUp();
    void MoveDown();
    // Saves the right list as the medium's order and returns it.
    void Ok();
    // Cancel, and the window's close box.
    void Cancel() { retrieveCanceled_ = true; }

    bool Finished() const { return finished_; }
    bool RetrieveCanceled() const { return retrieveCanceled_; }
    // After OK: the order as saved, positions 1 to n (none when the right list was empty).
    const runtime::Array1<QString>& Hierarchy() const { return hierarchy_; }

private:
    void SortSource();

    SourceKind kind_;
    dao::Database& database_;
    qint32 mediaType_;
    QStringList source_;
    QStringList ordered_;
    int sourceSelection_ = -1;
    int orderedSelection_ = -1;
    bool finished_ = false;
    bool retrieveCanceled_ = false;
    runtime::Array1<QString> hierarchy_;
};

// "Ecological Benchmark Screening" / "Ecological TRV Selection": one source from the drop-down
// list, or a prioritised list built in the ordering dialog.
class SourceChoice {
public:
    // Reads the types the medium offers ("Invalid Media Type" for a code that names none); the
    // list holds one empty entry when there are none.
    SourceChoice(SourceKind kind, dao::Database& database, qint32 mediaType);

    SourceKind Kind() const { return kind_; }
    qint32 MediaType() const { return mediaType_; }
    const QStringList& Choices() const { return choices_; }
    int ChoiceIndex() const { return choiceIndex_; }
    void SelectChoice(int index);
    // The prioritised-list option rather than the single source.
    bool PrioritisedList() const { return prioritisedList_; }
    void SetPrioritisedList(bool list) { prioritisedList_ = list; }

    // OK: a single source finishes at once; the list option shows the ordering dialog through
    // dialogs and finishes when that one was confirmed.
    void Ok(EcoChoiceDialogs& dialogs);
    // Cancel, and the window's close box.
    void Cancel() { retrieveCanceled_ = true; }

    bool Finished() const { return finished_; }
    bool RetrieveCanceled() const { return retrieveCanceled_; }
    // The chosen types in priority order, from position 1.
    const runtime::Array1<QString>& Types() const { return types_; }

private:
    SourceKind kind_;
    dao::Database& database_;
    qint32 mediaType_;
    QStringList choices_;
    int choiceIndex_ = 0;
    bool prioritisedList_ = false;
    bool finished_ = false;
    bool retrieveCanceled_ = false;
    runtime::Array1<QString> types_;
};

// "Terrestrial Dose Calculation": species, sex/age class and the pathways to sum.
class PathwayChoice {
public:
    enum Pathway { FoodIngestion = 0, SoilIngestion = 1, DermalContact = 2, Inhalation = 3 };

    // species: the receptors in table order. Opens on the first species and "SSL", no box ticked.
    explicit PathwayChoice(const QStringList& species);

    const QStringList& SpeciesChoices() const { return species_; }
    const QStringList& SexAgeChoices() const { return sexAges_; }
    int SpeciesIndex() const { return speciesIndex_; }
    int SexAgeIndex() const { return sexAgeIndex_; }
    void SelectSpecies(int index);
    void SelectSexAge(int index);
    bool Ticked(int pathway) const { return ticked_.at(std::size_t(pathway)); }
    void SetTicked(int pathway, bool ticked) { ticked_.at(std::size_t(pathway)) = ticked; }

    void Ok();
    // Cancel, and the window's close box: the selections stay those of the opening.
    void Cancel() { retrieveCanceled_ = true; }

    bool RetrieveCanceled() const { return retrieveCanceled_; }
    const QString& SpeciesSelected() const { return speciesSelected_; }
    const QString& SexAgeSelected() const { return sexAgeSelected_; }
    // The pathways ticked at OK (all false otherwise).
    bool PathwayChosen(int pathway) const { return chosen_.at(std::size_t(pathway)); }

private:
    QStringList species_;
    QStringList sexAges_;
    int speciesIndex_ = 0;
    int sexAgeIndex_ = 0;
    std::array<bool, 4> ticked_{};
    std::array<bool, 4> chosen_{};
    bool retrieveCanceled_ = false;
    QString speciesSelected_;
    QString sexAgeSelected_;
};

// Shows a choice modally and returns when the user has answered it (OK, Cancel or the close
// box, which cancels). A showing that returns neither finished nor cancelled is shown again by
// the retrievals (the ordering dialog behind it was cancelled).
class EcoChoiceDialogs {
public:
    virtual ~EcoChoiceDialogs() = default;
    virtual void ShowSourceChoice(SourceChoice& choice) = 0;
    virtual void ShowOrderChoice(OrderChoice& choice) = 0;
    virtual void ShowPathwayChoice(PathwayChoice& choice) = 0;
    // The browse windows: OK leaves the choice not cancelled, Cancel and the close box cancel it.
    virtual void ShowBrowseChoice(BrowseChoice& choice) = 0;
};

// The whole question of a type: the choice dialog shown until it is finished or cancelled.
void AskForSourceTypes(EcoChoiceDialogs& dialogs, SourceKind kind, dao::Database& database, qint32 mediaType,
                       runtime::Array1<QString>& types, bool& retrieveCanceled);

// The list of text as a QStringList (positions 1 to UBound; an unallocated list gives none).
QStringList ToStringList(const runtime::Array1<QString>& values);

}  // namespace ecological
