#pragma once

#include "humanhealth/pathways/PathwayCheck.h"
#include "humanhealth/pathways/StringArray2.h"
#include "humanhealth/pathways/VariantResult.h"

#include <QList>
#include <QString>

namespace humanhealth {

// One row of a documentation array: description, unit, symbol and the parameter's value.
struct ParameterAttributeRow {
    QString description;
    QString unit;
    QString symbol;
    double value = 0.0;
};

// Resizes the array to rows 0..rows.size() + 1 and columns 0..4 and fills it: row 1 the header
// (header, "Units", "Symbol", "Value"), then one row per parameter with its value in the
// general number form, kNotANumberText for a stored value that is no number (IsNotANumber), or
// kNoValueText for one that is missing (any other value that is not a finite number). Row 0 and
// column 0 stay empty.
inline constexpr const char16_t* kNoValueText = u"\u2014";
inline constexpr const char16_t* kNotANumberText = u"not a number";
void WriteParameterAttributes(StringArray2& asParameterAttributes, const QString& header,
                              const QList<ParameterAttributeRow>& rows);
inline constexpr const char* kScenarioParametersHeader = "Scenario Parameters";
inline constexpr const char* kChemicalParametersHeader = "Chemical Parameters";

// A pathway object: what one exposure pathway of one medium and land use contributes for one
// contaminant. Every pathway class and the totals offer these members, so the model asks any
// object without knowing its class. A member the class does not have answers "not available"
// (VariantResult::NotAvailable, false from the documentation members, an empty image path).
//
// Computing members recompute from the current values on every call and never throw: a
// failed calculation answers its failure result (see VariantResult). The members with the
// family's formulas below are virtual so that a class can replace one (the external pathway's
// uncapped goal, the inhalation pathway's saturation cap, the totals' sums).
class IRiskFunction {
public:
    virtual ~IRiskFunction() = default;

    // The object's key in the collection: medium, land use and pathway ids as digits.
    const QString& Key() const { return key_; }
    void setKey(const QString& asKey) { key_ = asKey; }
    const QString& Title() const { return title_; }
    void setTitle(const QString& asTitle) { title_ = asTitle; }
    // Whether the pathway takes part in the current request or total.
    bool Included() const { return included_; }
    void setIncluded(bool abIncluded) { included_ = abIncluded; }
    // Held for callers; no formula reads them.
    bool Carcinogen() const { return carcinogen_; }
    void setCarcinogen(bool abCarcinogen) { carcinogen_ = abCarcinogen; }
    bool Noncarcinogen() const { return noncarcinogen_; }
    void setNoncarcinogen(bool abNoncarcinogen) { noncarcinogen_ = abNoncarcinogen; }
    // The contaminant is a radionuclide: switches formulas, documentation rows and pictures.
    bool Radionuclide() const { return radionuclide_; }
    void setRadionuclide(bool abRadionuclide) { radionuclide_ = abRadionuclide; }

    // The carcinogenic intake factor per unit concentration.
    virtual VariantResult CarcinogenicDenominatorTerm() const = 0;
    // The concentration at which the cancer risk is 1.
    virtual VariantResult CarcinogenicTerm() const = 0;
    // The noncarcinogenic intake factor per unit concentration over the reference dose.
    // Not available unless the class has it.
    virtual VariantResult NonCarcinogenicDenominatorTerm() const;

    // The concentration at which the hazard quotient is 1. The age (1 child, 2 adult) counts in
    // classes with child and adult terms, where an age of 0 stores 2 into the caller's variable
    // and the adult term answers, and any other age gives 0; other classes ignore it.
    VariantResult NoncarcinogenicTerm() const;
    VariantResult NoncarcinogenicTerm(qint32& alAge) const;

    // Cancer risk at a concentration, linear.
    virtual VariantResult UnCorrectedCarcinogenicRisk(double adRepresentativeConcentration) const;
    // Cancer risk with the high-risk correction above 0.01.
    virtual VariantResult CorrectedCarcinogenicRisk(double adRepresentativeConcentration) const;
    // Hazard quotient at a concentration (the age as for NoncarcinogenicTerm).
    VariantResult NonCarcinogenicRisk(double adRepresentativeConcentration) const;
    VariantResult NonCarcinogenicRisk(double adRepresentativeConcentration, qint32& alAge) const;
    // Concentration meeting the target cancer risk; chemical goals capped at 1E+6.
    virtual VariantResult CarcinogenicPRG(double adTargetRisk) const;
    // Concentration meeting the target hazard index, capped at 1E+6 (the age as above).
    VariantResult NoncarcinogenicPRG(double adTargetHealthIndex) const;
    VariantResult NoncarcinogenicPRG(double adTargetHealthIndex, qint32& alAge) const;

    // Whether the cancer result (kind Cancer) or the hazard of the age (kind Hazard; the age as
    // for NoncarcinogenicTerm) can be used, and if not, why: read from the inputs the class
    // documents (SetParameterAttributes and SetToxicologicalParameterAttributes), those it reads
    // undocumented (UndocumentedInputs) and the term.
    // Totals override it to combine their components' checks. A goal's check (use Goal) also
    // judges what only the goals read (IsGoalCap).
    virtual PathwayCheck Check(ResultKind kind, qint32 age = 0, ResultUse use = ResultUse::Risk) const;
    // The inputs the result of a kind, age and use reads (UsesInput, and of a chronic and a
    // subchronic reference dose the one in force), with their values. Totals give those of their
    // components.
    virtual QList<CheckedInput> InputsRead(ResultKind kind, qint32 age = 0, ResultUse use = ResultUse::Risk) const;
    // The same for the dose-response denominator of a kind, as a sum over pathways reads it
    // (clsSummedRiskTerms): the sum brings its receptor's body weight and lifetime, so the
    // pathway's own take no part; a pathway with a result of the kind but no denominator of it
    // (results by age) is not computed.
    PathwayCheck CheckOfDenominator(ResultKind kind) const;

    // Whether a documented input (by its symbol) is read by the result of a kind and age, as the
    // formulas read it for the contaminant at hand: a check names no other input. By default
    // every input except the other kind's toxicity values and, for a hazard, the lifetime; a
    // radionuclide's cancer result reads no body weight and no lifetime (its term is per unit of
    // activity taken in), and its hazard nothing, since no pathway has a noncancer model of one.
    // Nothing is read for a contaminant the class has no formulas for (ModelsTheContaminant);
    // classes whose formulas read fewer inputs for some contaminants say which.
    virtual bool UsesInput(const QString& symbol, ResultKind kind, qint32 age) const;

    // The term of a kind (the age as for NoncarcinogenicTerm) in the wider range and precision of
    // a long double, for where the arithmetic of the term leaves the range of a double although a
    // risk or goal from it need not: not-a-number where the class has no such form or the term is
    // no positive number. The results of a term a double holds never read it.
    long double WideTerm(ResultKind kind, qint32 age = 0) const;

    // The smaller of two numbers, the first when equal.
    VariantResult Min(const VariantResult& FirstNumber, const VariantResult& SecondNumber) const;

    // Resize and fill the scenario or toxicological documentation array; false (the array
    // untouched) when the class has no such documentation.
    virtual bool SetParameterAttributes(StringArray2& asParameterAttributes) const;
    virtual bool SetToxicologicalParameterAttributes(StringArray2& asParameterAttributes) const;

    // Full path of the intake-equation picture; empty when the class has none.
    virtual QString IntakeEquation() const;
    // Full path of the risk-equation picture: the component folder + "/RiskModels/risk.jpg".
    virtual QString RiskEquation() const;
    // Bare file name of the goal-equation picture: "hazard.jpg".
    virtual QString PRGEquation() const;

protected:
    explicit IRiskFunction(const QString& defaultTitle = QString()) : title_(defaultTitle) {}

    // Whether the class has formulas for the contaminant's kind (chemical or radionuclide): a
    // class without reads none of its inputs for it.
    virtual bool ModelsTheContaminant() const { return true; }

    // An input the equation divides by, whose 0 is refused rather than read as no exposure: a
    // body weight, the lifetime, and what a class adds.
    virtual bool MustBePositive(const QString& symbol) const;
    // Inputs the formulas read that the documentation tables do not show: checked as the
    // documented ones are. None by default.
    virtual QList<CheckedInput> UndocumentedInputs() const { return {}; }
    // An input whose 0 stands for no value rather than for a route that does not happen (older
    // tables store 0 where they have none): the result is not computed and names it.
    virtual bool ZeroIsNoValue(const QString&) const { return false; }

    // Classes with child and adult noncarcinogenic terms say so; the age argument then follows
    // the age rule before the ...ForAge members below are asked.
    virtual bool HasAgeTerms() const { return false; }
    // The noncarcinogenic term for an age (classes without ages ignore it). Not available by
    // default.
    virtual VariantResult NoncarcinogenicTermForAge(qint32 age) const;
    // WideTerm for an age already resolved; not-a-number by default.
    virtual long double WideTermForAge(ResultKind kind, qint32 age) const;
    // concentration / term, or, where the term failed, concentration / the wide term when that
    // gives a number a double holds.
    VariantResult RiskOrWide(double concentration, const VariantResult& term, ResultKind kind, qint32 age) const;
    // term x target, or, where the term failed, the wide term x target: the number where a double
    // holds it; beyond that, for a goal that is capped (capped), the largest double, which every
    // cap then takes the place of.
    VariantResult GoalOrWide(const VariantResult& term, double target, ResultKind kind, qint32 age, bool capped) const;
    // The family's hazard quotient: concentration / NoncarcinogenicTermForAge(age).
    virtual VariantResult NonCarcinogenicRiskForAge(double adRepresentativeConcentration, qint32 age) const;
    // The family's noncarcinogenic goal: term x target, capped at 1E+6.
    virtual VariantResult NoncarcinogenicPRGForAge(double adTargetHealthIndex, qint32 age) const;

private:
    // Check's rule over the documented inputs the result reads (UsesInput, and of a chronic and
    // a subchronic reference dose the one in force), judging value (the term, or a
    // denominator); with receptorStandsIn the body weights and the lifetime are no inputs; for a
    // risk (use Risk) the goals' caps are none either.
    PathwayCheck CheckAgainst(ResultKind kind, qint32 age, const VariantResult& value, bool receptorStandsIn,
                              ResultUse use) const;
    QList<CheckedInput> UsedInputs(ResultKind kind, qint32 age, bool receptorStandsIn, ResultUse use) const;

    QString key_;
    QString title_;
    bool included_ = false;
    bool carcinogen_ = false;
    bool noncarcinogen_ = false;
    bool radionuclide_ = false;
};

} // namespace humanhealth
